#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quillmere::Accidents {

/// Completes an accident site's template with whatever it lacks.
class AccidentPrefab : public Component {
public:
    std::string prefabName = "AccidentSite";

    void SetupAsAccidentPrefab() const;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
};

} // namespace Quillmere::Accidents
