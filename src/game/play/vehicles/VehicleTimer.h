#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/foundation/ui/FontManager.h"
#include "game/play/vehicles/VehicleTimerStyle.h"

namespace Quillmere {

class Text;
class UiRect;
class VehicleController;

/// The number by a waiting vehicle that shows the seconds left of its wait. All such labels share one screen canvas.
class VehicleTimer : public Component, public VehicleTimerStyle, public TimerFontUser {
public:
    /// Every label built from now on goes on this canvas.
    static void SetTimersCanvas(Ref<UiRect> canvas);

    void SetFontSize(int size);
    void SetTimerOffset(float offset) { timerOffsetY = offset; }
    void SetTimerColor(Color color);
    /// An empty format keeps the present one.
    void SetDisplayFormat(bool withDecimals, std::string_view format, float minStep);
    void SetGameFont(std::shared_ptr<Font> font) override;
    /// The outline comes with the font, so there is nothing to set.
    void SetTimerOutline(float /*width*/, Color /*color*/) {}

    bool HasVehicle() const { return static_cast<bool>(_vehicle); }

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void BuildLabel();
    bool ShouldShow() const;
    void Withdraw();
    void ShowRemaining(float seconds);
    void FollowVehicle();
    Routine PulseOut();

    std::shared_ptr<Font> _gameFont;
    Ref<VehicleController> _vehicle;
    Ref<UiRect> _label;
    Ref<Text> _text;
    std::optional<float> _lastDisplayedTime;
    bool _finishFeedbackStarted = false;
    RoutineHandle _pulse;
};

} // namespace Quillmere
