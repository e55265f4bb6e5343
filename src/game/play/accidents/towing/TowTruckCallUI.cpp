/*
 * Shows the state of TowTruckCallManager on the button and decides when the button is visible. The
 * manager's signals drive the fill, the colour and the label, while OnUpdate fades the success
 * flash, follows touches and looks for waiting sites at intervals. Label text has two sources,
 * progress and results: a result holds the label until _labelRevert runs out or a new hold stops
 * it. OnStart has to build the parts before anything that paints them.
 */
#include "game/play/accidents/towing/TowTruckCallUI.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/foundation/localization/UiText.h"
#include "game/foundation/ui/Kit.h"
#include "game/foundation/ui/feedback/GameFeedbackUI.h"
#include "game/play/accidents/AccidentController.h"
#include "game/play/accidents/AccidentManager.h"
#include "game/play/accidents/towing/TowTruckCallManager.h"

namespace Quillmere {

using Accidents::TowTruckCallManager;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
// Slightly below 1, so that rounding in the progress cannot miss the end of a hold.
constexpr float kNearlyFull = 0.999f;
constexpr float kPercent = 100;
// The two ends of the bar have words in place of a figure.
constexpr int kEmptyBar = -1;
// Lies above 100 because a bar that is almost full can round to 100 and still shows a figure.
constexpr int kFullBar = 101;

// For example 0 gives the empty mark, 0.424 gives 42, 0.997 gives 100 and 1 gives the full mark.
int PercentOf(float progress) {
    if (progress <= 0) return kEmptyBar;
    return progress >= 1 ? kFullBar : RoundToInt(progress * kPercent);
}

/// The bar that reports decisions shares the foot of the screen, and would hide the button.
void MoveInFrontOfFeedback(SceneObject& tow) {
    const auto feedback = GameFeedbackUI::Instance();
    if (!feedback || feedback->Object().Parent() != tow.Parent()) return;
    // Indices compare only among children of one parent, hence the check above. A button already
    // in front keeps its place.
    if (const int index = feedback->Object().SiblingIndex(); index > tow.SiblingIndex()) tow.SetSiblingIndex(index);
}

} // namespace

void TowTruckCallUI::OnStart() {
    HookManager("TowTruckCallManagerAuto");
    BuildMissingParts();
    // Needs actionButton, which BuildMissingParts has just found or made.
    RelayButtonTouches();
    // Anchors both at the centre are taken as a button nobody has placed; any other authored
    // placement is kept here.
    if (Placement().AnchorMin() == kCentre && Placement().AnchorMax() == kCentre) AnchorBottomCentre();
    OnProgressChanged(0);
    if (autoReparentToTargetCanvas) Run(MoveUnderCanvas());
    RefreshVisibility();
}

void TowTruckCallUI::HookManager(std::string_view nameIfCreated) {
    _manager = TowTruckCallManager::Instance();
    if (!_manager && autoCreateManagerIfMissing) {
        _manager = TowTruckCallManager::Ensure(nameIfCreated);
        Log::InfoIf(debugLogs, "[TowTruckCallUI] Manager autogenerado");
    }
    Log::InfoIf(debugLogs, "[TowTruckCallUI] Manager asignado: {}", _manager ? "True" : "False");
    // Nothing is connected without a manager, so a later press can call this again and connect for
    // the first time.
    if (!_manager) return;
    _manager->OnHoldStarted.Connect(*this, [this] { OnHoldStarted(); });
    _manager->OnProgressChanged.Connect(*this, [this](float progress) { OnProgressChanged(progress); });
    _manager->OnCallFailed.Connect(*this, [this](std::string_view reason) { OnCallFailed(reason); });
    _manager->OnCallSucceeded.Connect(*this, [this](auto&&...) { OnCallSucceeded(); });
    Log::InfoIf(debugLogs, "[TowTruckCallUI] HookManager completado");
}

void TowTruckCallUI::BuildMissingParts() {
    if (!actionButton) actionButton = Object().GetInChildren<Button>();
    if (!actionButton) {
        actionButton = Ui::BlankButton(this, "TowCallButton", idleColor).SizeDelta(autoButtonSize);
        Log::InfoIf(debugLogs, "[TowTruckCallUI] Botón autogenerado tamaño ({}, {})", autoButtonSize.x,
                    autoButtonSize.y);
    }
    // Comes after the button, since the fill and the label are made as its children.
    if (!progressFill)
        progressFill = Ui::Panel(actionButton, "ProgressFill", holdingColor).Mode(Image::Mode::Filled).Stretch();
    if (!label) {
        label = Ui::Label(actionButton, "Label", "%").ShrinkToFit().Stretch();
        if (autoFontSize > 0) label->style.size = autoFontSize;
        Log::InfoIf(debugLogs, "[TowTruckCallUI] Label autogenerado fontSize={}", label->style.size);
    }
}

void TowTruckCallUI::AnchorBottomCentre() const {
    if (!autoAnchorBottomCenter) return;
    Placement().SetAnchors({0.5f, 0}, {0.5f, 0});
    Placement().SetPivot(kCentre);
    Placement().SetAnchoredPosition({0, 180});
    Log::InfoIf(debugLogs, "[TowTruckCallUI] Reposicionado abajo-centro (0,180)");
}

Routine TowTruckCallUI::MoveUnderCanvas() {
    // Real time, so the wait also runs out while game time stands still. The canvas is looked for
    // once a frame, as it may appear later than this button.
    const float giveUpAt = Clock().RealNow() + waitForCanvasTimeout;
    while (Clock().RealNow() < giveUpAt) {
        if (const auto canvas =
                FindIf<Canvas>([this](const Canvas& found) { return found.Name() == targetCanvasName; })) {
            if (Object().IsInside(canvas)) co_return;
            Object().SetParent(canvas);
            Log::InfoIf(debugLogs, "[TowTruckCallUI] Reparent a '{}' completado", targetCanvasName);
            // The old offsets belonged to another parent, so the button is anchored afresh, here
            // even if its placement was authored.
            AnchorBottomCentre();
            co_return;
        }
        co_await NextFrame();
    }
    Log::WarningIf(debugLogs, "[TowTruckCallUI] No se encontró Canvas '{}' en {}s", targetCanvasName,
                   waitForCanvasTimeout);
}

void TowTruckCallUI::OnUpdate() {
    FadeFlash();
    if (touchFallbackEnabled) {
        for (const Touch& touch : Input().Touches()) Poll(touch);
    }
    // RefreshVisibility sets the next time itself, so a look caused by an event also puts off this
    // one.
    if (Clock().RealNow() >= _nextAccidentVisibilityCheckTime) RefreshVisibility();
}

void TowTruckCallUI::OnHoldStarted() {
    SetButtonColor(holdingColor);
    // Otherwise the timer of an earlier result could put the resting words over the progress of
    // the new hold.
    _labelRevert.Stop();
    ShowProgressLabel(kEmptyBar);
}

void TowTruckCallUI::OnProgressChanged(float progress) {
    progressFill->fillAmount = progress;
    // The manager sends 0 right after a result. While the result is up that 0 empties the fill but
    // leaves the label alone; any progress above 0 replaces the message.
    if (progress > 0 || !_labelRevert.IsRunning()) ShowProgressLabel(PercentOf(progress));
    if (progress >= kNearlyFull) RefreshVisibility();
}

std::string_view TowTruckCallUI::KeyOfFailure(std::string_view reason) {
    if (reason == TowTruckCallManager::Fail_NoAccidents || reason == TowTruckCallManager::Fail_NoActive) {
        return LABEL_NO_ACCIDENTS_KEY;
    }
    if (reason == TowTruckCallManager::Fail_Blocked) return LABEL_BLOCKED_KEY;
    // A missing manager and a lack of any site with vehicles both end in the generic text.
    return reason == TowTruckCallManager::Fail_Dispatch ? LABEL_DISPATCH_FAIL_KEY : LABEL_GENERIC_FAIL_KEY;
}

void TowTruckCallUI::OnCallFailed(std::string_view reason) {
    const std::string_view key = KeyOfFailure(reason);
    // The key in capitals is the fallback text, so "tow_blocked" would read "TOW_BLOCKED".
    ShowResult(key, ToUpper(key), failMessageDuration, true);
    if (key == LABEL_NO_ACCIDENTS_KEY) RefreshVisibilityAfter(failMessageDuration);
}

void TowTruckCallUI::OnCallSucceeded() {
    ShowResult(LABEL_SUCCESS_KEY, "GRUA EN CAMINO", successMessageDuration);
    FlashSuccess();
    RefreshVisibility();
    RefreshVisibilityAfter(successMessageDuration);
}

void TowTruckCallUI::ShowProgressLabel(int percent) {
    // Progress arrives every frame, but the label is touched only when the shown value changes:
    // 0.421 and 0.424 are both 42.
    if (std::exchange(_shownPercent, percent) == percent) return;
    if (percent == kEmptyBar) {
        label->Bind({"UI", LABEL_HOLD_KEY, "MANTEN PARA LLAMAR"});
    } else if (percent == kFullBar) {
        label->Bind({"UI", LABEL_CALLING_KEY, "LLAMANDO..."});
    } else {
        label->SetText(fmt::format("{}%", percent));
    }
}

void TowTruckCallUI::ShowResult(std::string_view key, std::string fallback, float seconds, bool withRetryLine) {
    // Forgetting the value makes the next ShowProgressLabel write even if it brings the same value
    // as before the result.
    _shownPercent.reset();
    // The key is held as a view, so it must outlive the label's binding. The callers pass the
    // class's constants, which do; the fallback may be a temporary and is moved in.
    label->Bind([key, fallback = std::move(fallback), withRetryLine] {
        std::string text = UiText(key, fallback);
        if (withRetryLine) text.append("\n").append(UiText(LABEL_RETRY_KEY, "INTENTA OTRA VEZ"));
        return text;
    });
    // A newer result gets its full time, instead of being cut short by the timer of the one
    // before.
    _labelRevert.Stop();
    _labelRevert = After(Seconds(seconds), [this] { ShowProgressLabel(kEmptyBar); });
}

void TowTruckCallUI::FlashSuccess() {
    SetButtonColor(successFlashColor);
    _successFlashTimer = successFlashDuration;
}

void TowTruckCallUI::FadeFlash() {
    if (_successFlashTimer <= 0) return;
    _successFlashTimer -= Clock().Delta();
    // The share of the success colour is the time left: with 0.07 s of 0.35 s to go it is 0.2, and
    // the rest is idleColor.
    SetButtonColor(Lerp(idleColor, successFlashColor, _successFlashTimer / successFlashDuration));
}

void TowTruckCallUI::SetButtonColor(Color color) const {
    if (const auto face = actionButton ? actionButton->Get<Image>() : nullptr) face->color = color;
}

void TowTruckCallUI::RefreshVisibility() {
    if (!autoShowHideByAccidents) return;
    _nextAccidentVisibilityCheckTime = Clock().RealNow() + accidentVisibilityCheckInterval;
    const bool visible = IsAnySiteWaiting();
    // Acts on changes only. The remembered value starts as true, matching a button that begins
    // shown, so the first look hides it if no site is waiting.
    if (std::exchange(_lastAccidentVisibility, visible) == visible) return;
    actionButton->Object().SetActive(visible);
    if (visible) MoveInFrontOfFeedback(Object());
    Log::InfoIf(debugLogs, "[TowTruckCallUI] AutoShowHide -> {}", visible ? "MOSTRAR" : "OCULTAR");
}

void TowTruckCallUI::RefreshVisibilityAfter(float seconds) {
    // One delayed look at most is pending; a later request replaces it.
    _visibilityRefresh.Stop();
    _visibilityRefresh = After(Seconds(seconds), [this] { RefreshVisibility(); });
}

bool TowTruckCallUI::IsAnySiteWaiting() const {
    const auto manager = Accidents::AccidentManager::Instance();
    const auto camera = Camera::Main();
    // Viewport coordinates run from 0 to 1 across the screen. A margin of 0.05 widens that to
    // -0.05 to 1.05, so a site at 1.03 still counts and one at 1.08 does not.
    const Rect view{{-viewportMargin, -viewportMargin}, {1 + viewportMargin, 1 + viewportMargin}};
    // Without an accident manager nothing waits; without a main camera the position is not tested
    // and each site that needs handling counts.
    return manager && std::ranges::any_of(manager->ActiveAccidents(), [&](const auto& site) {
               return site->NeedsManualHandling() &&
                      (!camera || view.Contains(camera->WorldToViewport(site->Position())));
           });
}

void TowTruckCallUI::Describe(Schema& schema) {
    schema.Field("actionButton", actionButton).Field("progressFill", progressFill).Field("label", label);
    schema.Field("holdingColor", holdingColor).Field("idleColor", idleColor);
    schema.Field("successFlashColor", successFlashColor).Field("successFlashDuration", successFlashDuration);
    schema.Field("failMessageDuration", failMessageDuration).Field("successMessageDuration", successMessageDuration);
    schema.Field("autoButtonSize", autoButtonSize).Field("autoFontSize", autoFontSize);
    schema.Field("autoAnchorBottomCenter", autoAnchorBottomCenter).Field("targetCanvasName", targetCanvasName);
    schema.Field("autoReparentToTargetCanvas", autoReparentToTargetCanvas);
    schema.Field("waitForCanvasTimeout", waitForCanvasTimeout);
    schema.Field("autoCreateManagerIfMissing", autoCreateManagerIfMissing);
    schema.Field("rehookOnPointerDownIfNeeded", rehookOnPointerDownIfNeeded);
    schema.Field("touchFallbackEnabled", touchFallbackEnabled).Field("debugLogs", debugLogs);
    schema.Field("diagnosticLogRaycastOnTouch", diagnosticLogRaycastOnTouch);
    schema.Field("diagnosticRaycastLogCooldown", diagnosticRaycastLogCooldown);
    schema.Field("autoShowHideByAccidents", autoShowHideByAccidents).Field("viewportMargin", viewportMargin);
    schema.Field("accidentVisibilityCheckInterval", accidentVisibilityCheckInterval);
}

} // namespace Quillmere
