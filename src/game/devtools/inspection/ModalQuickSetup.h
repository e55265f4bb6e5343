#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

/// Gives a scene the inspection sheet that it lacks, and opens and closes the sheet by debug command.
class ModalQuickSetup : public Component {
public:
    bool setupOnStart = true;
    bool createModalManagerIfMissing = true;

    void QuickSetupModalSystem() const;

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
};

} // namespace Quillmere
