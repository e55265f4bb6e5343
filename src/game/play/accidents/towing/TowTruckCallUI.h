#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"
#include "game/play/accidents/towing/TowLocalizationKeys.h"

namespace Quillmere {

class Button;
class Image;
class Text;
struct Touch;

namespace Accidents {
class TowTruckCallManager;
} // namespace Accidents

/// The hold-to-call tow button. It shows only while a site on the screen needs a truck, with the progress of the hold
/// and for a moment its result. The button is a child, so that this goes on running while it is hidden; any of its
/// three parts that is not authored is made.
class TowTruckCallUI : public UiComponent, public PointerHandler {
public:
    static constexpr std::string_view LABEL_HOLD_KEY = TowLocalizationKeys::HoldToCall;
    static constexpr std::string_view LABEL_NO_ACCIDENTS_KEY = TowLocalizationKeys::NoAccidents;
    static constexpr std::string_view LABEL_CALLING_KEY = TowLocalizationKeys::Calling;
    static constexpr std::string_view LABEL_SUCCESS_KEY = TowLocalizationKeys::Success;
    static constexpr std::string_view LABEL_BLOCKED_KEY = TowLocalizationKeys::Blocked;
    static constexpr std::string_view LABEL_DISPATCH_FAIL_KEY = TowLocalizationKeys::DispatchFail;
    static constexpr std::string_view LABEL_GENERIC_FAIL_KEY = TowLocalizationKeys::GenericFail;
    static constexpr std::string_view LABEL_RETRY_KEY = TowLocalizationKeys::RetryHint;

    /// Its image carries the colours.
    Ref<Button> actionButton;
    Ref<Image> progressFill;
    Ref<Text> label;
    Color holdingColor{1, 0.8f, 0.2f, 1};
    Color idleColor{0.3f, 0.3f, 0.3f, 0.8f};
    Color successFlashColor{0.2f, 1, 0.4f, 1};
    float successFlashDuration = 0.35f;
    float failMessageDuration = 1.75f;
    float successMessageDuration = 1.2f;

    Vec2 autoButtonSize{400, 160};
    float autoFontSize = 64;
    bool autoAnchorBottomCenter = true;
    std::string targetCanvasName = "GameCanvas";
    bool autoReparentToTargetCanvas = true;
    float waitForCanvasTimeout = 6;
    bool autoCreateManagerIfMissing = true;
    bool rehookOnPointerDownIfNeeded = true;

    /// Also follows the touches itself, which notices a button that is covered or hidden under a resting finger.
    bool touchFallbackEnabled = true;
    bool diagnosticLogRaycastOnTouch = true;
    float diagnosticRaycastLogCooldown = 0.75f;
    bool debugLogs = false;

    bool autoShowHideByAccidents = true;
    float accidentVisibilityCheckInterval = 0.6f;
    /// How far outside the screen a site still counts, as a fraction of it.
    float viewportMargin = 0.05f;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void FlashSuccess();

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { LetGo(/*cancelled=*/true); }

    void HookManager(std::string_view nameIfCreated);
    void BuildMissingParts();
    void AnchorBottomCentre() const;
    Routine MoveUnderCanvas();

    // What it shows.
    void OnHoldStarted();
    void OnProgressChanged(float progress);
    void OnCallFailed(std::string_view reason);
    void OnCallSucceeded();
    static std::string_view KeyOfFailure(std::string_view reason);
    void ShowProgressLabel(int percent);
    /// A failure adds a line that asks for another try.
    void ShowResult(std::string_view key, std::string fallback, float seconds, bool withRetryLine = false);
    void SetButtonColor(Color color) const;
    void FadeFlash();
    void RefreshVisibility();
    void RefreshVisibilityAfter(float seconds);
    bool IsAnySiteWaiting() const;

    // Touches.
    void RelayButtonTouches();
    void Poll(const Touch& touch);
    bool IsButtonAt(Vec2 pixels) const;
    void LetGo(bool cancelled);
    void LogMiss(const Touch& touch);

    Ref<Accidents::TowTruckCallManager> _manager;
    /// A hold that this button began is going on.
    bool _pointerInside = false;
    std::optional<int> _fallbackFingerId;
    std::optional<float> _lastDiagnosticRaycastTime;
    /// What the label stands for; nothing while it shows a result.
    std::optional<int> _shownPercent;
    float _successFlashTimer = 0;
    float _nextAccidentVisibilityCheckTime = -1;
    bool _lastAccidentVisibility = true;
    RoutineHandle _labelRevert;
    RoutineHandle _visibilityRefresh;
};

} // namespace Quillmere
