#pragma once

#include "engine/scene/Component.h"

namespace Quillmere::Tools {

/// Commands that give a development scene an accident manager and check for one. A manager made here has no templates.
class AccidentManagerSetup : public Component {
public:
    bool setupOnStart = false;
    /// Carried as data: the commands always report.
    bool logDebugInfo = true;

    static void SetupAccidentManager();
    static void CreateAccidentManagerObject();
    static void FullSetup();
    static void VerifySetup();

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
};

} // namespace Quillmere::Tools
