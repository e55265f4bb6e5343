#pragma once

#include "game/play/inspection/VehiclePicker.h"

namespace Quillmere {

/// A selector that only selects: it lights no glow, opens no sheet, and pays no heed to the tutorial or the interface.
class VehicleSelectorInputSystem : public VehiclePicker {
public:
    /// A device whose action is set is heard even during a pause, and the other not at all. With neither set, both are
    /// heard while the match runs.
    bool touchAction = false;
    bool mouseAction = false;

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    bool HasActions() const { return touchAction || mouseAction; }
};

} // namespace Quillmere
