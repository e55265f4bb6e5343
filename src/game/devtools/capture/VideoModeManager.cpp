/*
 * Hides the HUD, matching canvases, named panels and traffic lights while capture mode is on, and
 * shows them again when it is toggled off. Each hide goes through Conceal, which records the
 * object in _hidden. RestoreNormalMode empties that list, then makes wider passes over the HUD,
 * the canvases and light-named objects that do not consult it. The state that counts is
 * _capturing; enableVideoMode is the setting read at start and rewritten by a toggle.
 */
#include "game/devtools/capture/VideoModeManager.h"

#include <algorithm>
#include <span>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/play/hud/GameHUDManager.h"
#include "game/play/inspection/ReputationManager.h"
#include "game/play/inspection/ScoreManager.h"
#include "game/play/match/GameManager.h"
#include "game/play/traffic/lights/TrafficLightLaneUI.h"
#include "game/play/traffic/lights/TrafficLightManager.h"
#include "game/play/traffic/lights/TrafficLightsUIBinder.h"

namespace Quillmere {

namespace {

// These words are matched anywhere in a name and in any case, so "ui" catches "MainUI" but also
// "Build". Keep new entries specific.
constexpr std::array kCanvasWords{"hud", "ui", "overlay", "game"};
constexpr std::array kLightWords{"light", "semaforo", "traffic"};
constexpr std::array kInterfaceNames{"GameFeedback",  "DecisionPanel", "PausePanel", "TimersOverlay", "TrafficLightsUI",
                                     "ReputationBar", "ScoreText",     "TimeText",   "HUD",           "GameHUD",
                                     "GameHUDManager"};
constexpr std::array kLightNames{"TrafficLight",        "Semaforo",        "Traffic Light",
                                 "TrafficLightManager", "TrafficLightsUI", "TrafficLightUI"};

bool NameHasAny(ObjectArg object, std::span<const char* const> words) {
    return std::ranges::any_of(words, [&](const char* word) { return ContainsIgnoringCase(object->Name(), word); });
}

/// Nobody tells a hidden HUD how the match is going.
void BringUpToDate(GameHUDManager& hud) {
    const int score = ScoreManager::Instance() ? ScoreManager::Instance()->score : 0;
    hud.SetScore(score);
    if (const auto reputation = ReputationManager::Instance())
        hud.SetReputation(reputation->currentReputation, reputation->maxReputation);
    if (const auto match = GameManager::Instance(); match && match->isGameOver) match->ShowGameOver(hud);
}

} // namespace

void VideoModeManager::Describe(Schema& schema) {
    schema.Field("enableVideoMode", enableVideoMode);
    schema.Command("ToggleVideoMode", [this] { ToggleVideoMode(); });
}

void VideoModeManager::ToggleVideoMode() {
    // Derived from the actual state, not flipped. Before OnStart the flag is already true while
    // _capturing is false, so flipping it would run a restore instead of entering.
    enableVideoMode = !_capturing;
    enableVideoMode ? EnterCaptureMode() : RestoreNormalMode();
}

void VideoModeManager::OnStart() {
    if (enableVideoMode) EnterCaptureMode();
}

void VideoModeManager::OnDestroy() {
    // The lights' manager outlives the scene, and the next match needs it.
    if (const auto lights = TrafficLightManager::Instance(); lights && _capturing) lights->Show();
}

void VideoModeManager::EnterCaptureMode() {
    _capturing = true;
    HideInterface();
    HideTrafficLights();
    // A missing arch is only logged; the mode stays on.
    Log::WarningIf(!FindObject("CheckpointArch"), "[VideoMode] CheckpointArch not found");
}

void VideoModeManager::HideInterface() {
    Conceal(Find<GameHUDManager>());
    ForEach<Canvas>([this](Canvas& canvas) {
        if (NameHasAny(canvas, kCanvasWords)) Conceal(canvas);
    });
    // Catches HUD objects that are neither a canvas nor in kInterfaceNames, such as one named
    // "ScoreHud_2".
    for (const Ref<SceneObject>& object : AllObjects()) {
        if (object && ContainsIgnoringCase(object->Name(), "hud")) Conceal(object);
    }
    for (const char* name : kInterfaceNames) Conceal(FindObject(name));
}

void VideoModeManager::HideTrafficLights() {
    for (const char* name : kLightNames) Conceal(FindObject(name));
    const auto conceal = [this](Component& part) { Conceal(part); };
    ForEach<TrafficLightManager>(conceal);
    ForEach<TrafficLightsUIBinder>(conceal);
    ForEach<TrafficLightLaneUI>(conceal);
    ForEach<SpriteRenderer>([this](SpriteRenderer& picture) {
        if (NameHasAny(picture, kLightWords)) Conceal(picture);
    });
}

// Null is accepted, so callers can pass the result of a failed lookup straight in, as the loops
// over fixed names do.
void VideoModeManager::Conceal(ObjectArg object) {
    if (!object) return;
    object->Hide();
    _hidden.emplace_back(object.Get());
    Log::Info("[VideoMode] Hidden: {}", object->Name());
}

void VideoModeManager::RestoreNormalMode() {
    _capturing = false;
    // The exchange leaves _hidden empty, so the next capture starts a fresh list and does not show
    // these objects a second time.
    for (const Ref<SceneObject>& object : std::exchange(_hidden, {})) {
        if (object) object->Show();
    }
    if (const auto hud = Find<GameHUDManager>(Search::IncludeInactive)) {
        // The HUD has to be refreshed here, since score, reputation or game over may have changed
        // during the capture.
        hud->Show();
        BringUpToDate(*hud);
    }
    ForEach<Canvas>([](Canvas& canvas) { canvas.Show(); }, Search::IncludeInactive);
    for (const Ref<SceneObject>& object : AllObjects(Search::IncludeInactive)) {
        // An interface element's "Highlight" is no lamp.
        if (object && object->layer != Layer::UI && NameHasAny(object, kLightWords)) object->Show();
    }
}

} // namespace Quillmere
