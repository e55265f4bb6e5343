/*
 * Tints the whole picture by the time of day in the match. OnUpdate turns the match clock into a
 * phase, and a change of phase starts a blend from the tint in _current to the one in _target,
 * which Apply writes to a shared ColorGrading. OnCreate applies the first tint at once, so a match
 * does not open with a fade.
 */
#include "game/play/DayNightManager.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ColorGrading.h"
#include "game/play/MatchState.h"

namespace Quillmere {

void DayNightManager::Describe(Schema& schema) {
    schema.Field("dawnStart", dawnStart).Field("dawnColor", dawnColor).Field("dawnExposure", dawnExposure);
    schema.Field("dayStart", dayStart).Field("dayColor", dayColor).Field("dayExposure", dayExposure);
    schema.Field("duskStart", duskStart).Field("duskColor", duskColor).Field("duskExposure", duskExposure);
    schema.Field("nightStart", nightStart).Field("nightColor", nightColor).Field("nightExposure", nightExposure);
    schema.Field("transitionSeconds", transitionSeconds);
}

void DayNightManager::OnCreate() {
    // Or-ing keeps grading on where a camera already had it. Overlay cameras are not switched on
    // here.
    ForEach<Camera>([](Camera& camera) { camera.usesGrading |= !camera.isOverlay; });
    if (const auto minutes = MatchState::ClockMinutes()) _currentPhase = EvaluatePhase(*minutes);
    _current = _target = GetColorExposureForPhase(_currentPhase);
    Apply(_current);
}

void DayNightManager::OnUpdate() {
    // Without a match clock the phase stays as it is, though a blend already under way still
    // finishes.
    if (const auto minutes = MatchState::ClockMinutes(); minutes && EvaluatePhase(*minutes) != _currentPhase) {
        _currentPhase = EvaluatePhase(*minutes);
        SetPhase(_currentPhase);
    }
    if (!_blending) return;

    _transitionTimer += Clock().RealDelta();
    // One second into a transition of 4 gives 0.25. A duration of 0 or less gives 1, which avoids
    // the division and completes the change in this frame.
    const float progress = transitionSeconds > 0 ? _transitionTimer / transitionSeconds : 1;
    Apply({Lerp(_current.color, _target.color, progress), Lerp(_current.exposure, _target.exposure, progress)});
    if (progress < 1) return;
    // _current stays fixed as the starting point during the blend, because progress is measured
    // from the start and not from the last frame.
    _current = _target;
    _blending = false;
}

// The first matching range wins and night is whatever remains, so nightStart matters just as the
// end of dusk.
DayNightManager::DayPreset DayNightManager::EvaluatePhase(int minutes) const {
    const int minute = TimeOfDay::Limited(minutes);
    if (InRangeCircular(minute, dawnStart, dayStart)) return DayPreset::Dawn;
    if (InRangeCircular(minute, dayStart, duskStart)) return DayPreset::Day;
    if (InRangeCircular(minute, duskStart, nightStart)) return DayPreset::Dusk;
    return DayPreset::Night;
}

DayNightManager::Tint DayNightManager::GetColorExposureForPhase(DayPreset phase) const {
    switch (phase) {
        case DayPreset::Dawn: return {dawnColor, dawnExposure};
        case DayPreset::Dusk: return {duskColor, duskExposure};
        case DayPreset::Night: return {nightColor, nightExposure};
        default: return {dayColor, dayExposure};
    }
}

void DayNightManager::SetPhase(DayPreset phase) {
    _target = GetColorExposureForPhase(phase);
    _transitionTimer = 0;
    _blending = true;
}

bool DayNightManager::InRangeCircular(int value, int start, int end) {
    // The start belongs to the range and the end does not, so neighbouring phases never overlap. A
    // range with its end before its start runs over midnight: from 1320 to 300 it holds 1380 and
    // 120, but not 600. Equal bounds make an empty range.
    return end < start ? value >= start || value < end : value >= start && value < end;
}

void DayNightManager::Apply(const Tint& tint) {
    // Looked up on first use and then kept, so later frames skip the search.
    if (!_grading) _grading = FindOrCreate<ColorGrading>("RuntimeGlobalVolume");
    _grading->filter = tint.color;
    _grading->exposure = tint.exposure;
}

} // namespace Quillmere
