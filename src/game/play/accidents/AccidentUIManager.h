#pragma once

#include "engine/scene/Singleton.h"

namespace Quillmere::Accidents {

class AccidentController;

/// The accident manager's companion for an interface of its own. Accidents speak through the feedback popups and the
/// tow button instead, so it hides itself and knows of none.
class AccidentUIManager : public Singleton<AccidentUIManager> {
public:
    static bool HasActiveAccidents() { return false; }
    static int GetActiveAccidentCount() { return 0; }
    static Ref<AccidentController> GetCurrentAccident() { return {}; }

private:
    void OnCreate() override {
        if (ClaimInstance()) Hide();
    }
};

} // namespace Quillmere::Accidents
