/*
 * Chooses one action at a time from the state of the match and carries it out through the driver's
 * touches. An open sheet comes first, then the vehicle with the least waiting time left; the tow
 * button gets the time that remains. Holding that button spans many moves, so whether the finger
 * is down is remembered between them.
 */
#include "drive/ScriptedPlayer.h"

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "game/play/MatchState.h"
#include "game/play/accidents/AccidentController.h"
#include "game/play/accidents/towing/TowTruckCallManager.h"
#include "game/play/inspection/ModalManager.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/DecisionRule.h"

namespace Quillmere {

namespace {

constexpr std::string_view kPopupButton = "ModalPopup/CloseButton";
constexpr std::string_view kTowButton = "TowCallButton";
/// The time to spare that the player wants, in sheets that it could read in it.
constexpr double kSheetsInHand = 3;

Ref<VehicleController> VehicleOnSheet() {
    const auto sheet = Find<ModalManager>();
    return sheet && sheet->isModalOpen ? sheet->currentSelectedVehicle : nullptr;
}

// Gives null when no vehicle is at the checkpoint. Of equal waits, the first one met is kept.
Ref<VehicleController> MostUrgentVehicle() {
    Ref<VehicleController> urgent;
    ForEach<VehicleController>([&](VehicleController& vehicle) {
        if (vehicle.currentState != VehicleController::VehicleState::InCheckpoint) return;
        if (!urgent || vehicle.RemainingWait() < urgent->RemainingWait()) urgent = &vehicle;
    });
    return urgent;
}

bool IsTruckNeeded() {
    return static_cast<bool>(
        FindIf<Accidents::AccidentController>([](auto& site) { return site.NeedsManualHandling(); }));
}

} // namespace

void ScriptedPlayer::Play(double seconds) {
    // The time is checked between moves, so the last one may run slightly past the end.
    const double end = Clock().RealSeconds() + seconds;
    while (Clock().RealSeconds() < end && !MatchState::IsOver()) Move();
}

void ScriptedPlayer::Move() {
    if (beforeMove) beforeMove();
    const auto inspected = VehicleOnSheet();
    const auto next = inspected ? nullptr : MostUrgentVehicle();
    // With sheets read in 2.5 seconds, towing needs more than 7.5 seconds of waiting time left on
    // the most urgent vehicle, or no vehicle at all.
    if (WorkTowButton(!inspected && (!next || next->RemainingWait() > kSheetsInHand * readSeconds))) return;
    const bool hasRead = inspected && Clock().RealSeconds() - _sheetOpenedAt >= readSeconds;
    if (!hasRead && !next) return _driver.Step();

    // A popup could catch the tap meant for a button or vehicle, so closing it takes this move.
    if (ClosePopup()) return;
    if (hasRead) {
        // When passing is right, a player who decides rightly passes. When passing is wrong, the
        // comparison is false == false for one who decides wrongly, who then passes too.
        _driver.Tap(DecisionRule::IsCorrect(inspected, true) == decidesRightly ? "PassButton" : "ReportButton");
        // The decision counts only if the tap really closed the sheet.
        if (!VehicleOnSheet()) ++_decisions;
    } else {
        _sheetOpenedAt = Clock().RealSeconds();
        _driver.Tap(Driver::PointOfWorld(next->Position()));
    }
}

bool ScriptedPlayer::WorkTowButton(bool hasTime) {
    const bool wantsTo = tows && hasTime && IsTruckNeeded();
    if (_isHolding) {
        // The hold also ends when the game itself has stopped it. Either way a frame is spent, so
        // the move is over.
        _isHolding = wantsTo && Accidents::TowTruckCallManager::Instance()->IsHolding();
        _isHolding ? _driver.Step() : _driver.Release();
        return true;
    }
    const auto button = wantsTo ? Driver::Locate(kTowButton) : std::nullopt;
    if (!button) return false;
    // Something covers the button. If that is a popup, closing it is the move; otherwise the
    // player is free to do something else.
    if (!button->reachable) return ClosePopup();
    _driver.Press(Driver::PointOf(*button));
    _isHolding = true;
    return true;
}

bool ScriptedPlayer::ClosePopup() {
    const auto popup = Driver::Locate(kPopupButton);
    if (!popup || !popup->reachable) return false;
    _driver.Tap(kPopupButton);
    return true;
}

} // namespace Quillmere
