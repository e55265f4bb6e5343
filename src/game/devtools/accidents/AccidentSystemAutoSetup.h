#pragma once

#include "engine/scene/Component.h"

namespace Quillmere::Tools {

/// Says at start whether the scene can have accidents, and runs `AccidentManagerSetup`'s commands in one go.
class AccidentSystemAutoSetup : public Component {
public:
    /// Each of these that is authored as true runs its command once.
    bool setupCompleteSystem = false;
    bool verifySystem = false;
    bool resetSystem = false;

    static void SetupCompleteSystem();
    static void VerifySystem();
    static void ResetSystem();

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
};

} // namespace Quillmere::Tools
