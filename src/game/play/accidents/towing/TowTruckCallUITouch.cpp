#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/play/accidents/towing/TowTruckCallManager.h"
#include "game/play/accidents/towing/TowTruckCallUI.h"

// A gesture may arrive both as pointer events and through the polling; the call manager takes each step of it once.

namespace Quillmere {

namespace {

/// A button keeps its pointer events to its own object; this passes them on.
class PointerRelay : public Component, public PointerHandler {
public:
    Ref<PointerHandler> target;

private:
    void OnPointerDown(const PointerEvent& event) override { target->OnPointerDown(event); }
    void OnPointerUp(const PointerEvent& event) override { target->OnPointerUp(event); }
    void OnPointerExit(const PointerEvent& event) override { target->OnPointerExit(event); }
};

} // namespace

void TowTruckCallUI::RelayButtonTouches() {
    actionButton->GetOrAdd<PointerRelay>()->target = this;
}

void TowTruckCallUI::OnPointerDown(const PointerEvent& /*event*/) {
    _pointerInside = true;
    if (!_manager && rehookOnPointerDownIfNeeded) HookManager("TowTruckCallManagerAutoLate");
    if (_manager) {
        Log::InfoIf(debugLogs, "[TowTruckCallUI] PointerDown -> BeginHold");
        _manager->BeginHold();
    } else {
        ShowResult(LABEL_GENERIC_FAIL_KEY, "NO DISPONIBLE", failMessageDuration);
        Log::WarningIf(debugLogs, "[TowTruckCallUI] PointerDown sin manager");
    }
}

void TowTruckCallUI::OnPointerUp(const PointerEvent& /*event*/) {
    Log::InfoIf(debugLogs, "[TowTruckCallUI] PointerUp -> EndHold");
    LetGo(/*cancelled=*/false);
}

void TowTruckCallUI::OnPointerExit(const PointerEvent& /*event*/) {
    Log::InfoIf(debugLogs && _pointerInside, "[TowTruckCallUI] PointerExit -> CancelHold");
    LetGo(/*cancelled=*/true);
}

void TowTruckCallUI::LetGo(bool cancelled) {
    if (std::exchange(_pointerInside, false) && _manager) _manager->EndHold(cancelled);
}

void TowTruckCallUI::Poll(const Touch& touch) {
    if (_fallbackFingerId == touch.id) {
        if (!touch.IsOver() && IsButtonAt(touch.position)) return;
        Log::InfoIf(debugLogs, "[TowTruckCallUI] Touch {} -> {}", touch.id, touch.IsOver() ? "EndHold" : "CancelHold");
        LetGo(/*cancelled=*/!touch.IsOver());
        _fallbackFingerId.reset();
    } else if (!_fallbackFingerId && touch.phase == Touch::Phase::Began) {
        if (!_manager || !IsButtonAt(touch.position)) return LogMiss(touch);
        Log::InfoIf(debugLogs, "[TowTruckCallUI] Touch {} -> BeginHold", touch.id);
        _fallbackFingerId = touch.id;
        _pointerInside = true;
        _manager->BeginHold();
    }
}

bool TowTruckCallUI::IsButtonAt(Vec2 pixels) const {
    // Only what is in front counts: a press on a sheet or a menu that covers the button is not meant for it.
    const Ref<SceneObject> hit = Interface().HitAt(pixels);
    return hit && hit->IsInside(actionButton);
}

void TowTruckCallUI::LogMiss(const Touch& touch) {
    if (!diagnosticLogRaycastOnTouch) return;
    if (_lastDiagnosticRaycastTime && Clock().RealNow() - *_lastDiagnosticRaycastTime < diagnosticRaycastLogCooldown)
        return;
    _lastDiagnosticRaycastTime = Clock().RealNow();

    std::vector<std::string> names;
    for (const auto& hit : Interface().Raycast(touch.position)) names.push_back(hit->Name());
    Log::Info("[TowTruckCallUI] (Diag {}) Raycast {} hits: {}", touch.IsMouse() ? "is-mouse" : "is-touch-began",
              names.size(), Join(names, ", "));
}

} // namespace Quillmere
