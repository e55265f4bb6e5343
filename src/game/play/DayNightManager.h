#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/play/TimeOfDay.h"

namespace Quillmere {

class ColorGrading;

/// Divides the game clock's day into four phases and tints the world for each, blending between them on real time.
class DayNightManager : public Component {
public:
    enum class DayPreset { Dawn, Day, Dusk, Night };
    friend constexpr auto EnumNames(DayPreset) { return std::array{"Dawn", "Day", "Dusk", "Night"}; }

    struct Tint {
        Color color;
        float exposure = 0;
    };

    /// The first minute of each phase. A phase may run over midnight.
    int dawnStart = TimeOfDay::kDawnStart;
    int dayStart = TimeOfDay::kDayStart;
    int duskStart = TimeOfDay::kDuskStart;
    int nightStart = TimeOfDay::kNightStart;
    Color dawnColor{0.8f, 0.9f, 1, 1};
    Color dayColor = Colors::kWhite;
    Color duskColor{1, 0.8f, 0.6f, 1};
    Color nightColor{0.7f, 0.8f, 1, 1};
    float dawnExposure = -0.1f;
    float dayExposure = 0;
    float duskExposure = -0.2f;
    float nightExposure = -0.6f;
    /// 0 switches at once.
    float transitionSeconds = 2;

    DayPreset EvaluatePhase(int minutes) const;
    Tint GetColorExposureForPhase(DayPreset phase) const;
    /// Starts a blend to the phase's tint, from the last one that was reached.
    void SetPhase(DayPreset phase);
    static bool InRangeCircular(int value, int start, int end);

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Apply(const Tint& tint);

    Ref<ColorGrading> _grading;
    DayPreset _currentPhase = DayPreset::Day;
    Tint _current;
    Tint _target;
    float _transitionTimer = 0;
    bool _blending = false;
};

} // namespace Quillmere
