#include "drive/ScriptedPlayer.h"

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "game/play/MatchState.h"
#include "game/play/inspection/ModalManager.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/DecisionRule.h"

namespace Quillmere {

namespace {

constexpr std::string_view kPopupButton = "ModalPopup/CloseButton";

Ref<VehicleController> VehicleOnSheet() {
    const auto sheet = Find<ModalManager>();
    return sheet && sheet->isModalOpen ? sheet->currentSelectedVehicle : nullptr;
}

Ref<VehicleController> MostUrgentVehicle() {
    Ref<VehicleController> urgent;
    ForEach<VehicleController>([&](VehicleController& vehicle) {
        if (vehicle.currentState != VehicleController::VehicleState::InCheckpoint) return;
        if (!urgent || vehicle.RemainingWait() < urgent->RemainingWait()) urgent = &vehicle;
    });
    return urgent;
}

} // namespace

void ScriptedPlayer::Play(double seconds) {
    const double end = Clock().RealSeconds() + seconds;
    while (Clock().RealSeconds() < end && !MatchState::IsOver()) Move();
}

void ScriptedPlayer::Move() {
    if (beforeMove) beforeMove();
    const auto inspected = VehicleOnSheet();
    const auto next = inspected ? nullptr : MostUrgentVehicle();
    const bool hasRead = inspected && Clock().RealSeconds() - _sheetOpenedAt >= readSeconds;
    if (!hasRead && !next) return _driver.Step();

    if (const auto popup = Driver::Locate(kPopupButton); popup && popup->reachable) {
        _driver.Tap(kPopupButton);
    } else if (hasRead) {
        _driver.Tap(DecisionRule::IsCorrect(inspected, true) == decidesRightly ? "PassButton" : "ReportButton");
        if (!VehicleOnSheet()) ++_decisions;
    } else {
        _sheetOpenedAt = Clock().RealSeconds();
        _driver.Tap(Driver::PointOfWorld(next->Position()));
    }
}

} // namespace Quillmere
