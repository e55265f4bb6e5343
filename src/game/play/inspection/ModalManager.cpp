/*
 * Each update, FollowSelection compares the sheet with the vehicle held by the selector: it opens
 * the sheet for a new selection, and closes it once the selection changes or the vehicle leaves
 * the checkpoint state. OpenModal and CloseModal are a pair, and everything the first switches on
 * or suspends (panel, live picture, vehicle glow) the second undoes. currentSelectedVehicle is the
 * vehicle on show, and the countdown, the papers and the buttons' verdicts all refer to it.
 * Selection is followed only from the frame after OnStart, when the sheet has been built, wired
 * and closed.
 */
#include "game/play/inspection/ModalManager.h"

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/ui/Ui.h"
#include "game/foundation/modes/GameModeManager.h"
#include "game/foundation/screen/UISetup.h"
#include "game/foundation/ui/CountdownColor.h"
#include "game/foundation/ui/TextTheme.h"
#include "game/foundation/ui/feedback/GameFeedbackUI.h"
#include "game/play/MatchState.h"
#include "game/play/TutorialHooks.h"
#include "game/play/glow/VehicleGlowController.h"
#include "game/play/inspection/CheckpointManager.h"
#include "game/play/inspection/ModalPreviewCamera.h"
#include "game/play/inspection/ReputationManager.h"
#include "game/play/inspection/ScoreManager.h"
#include "game/play/inspection/VehicleSelector.h"
#include "game/play/vehicles/VehicleController.h"
#include "game/play/vehicles/papers/VehicleData.h"

namespace Quillmere {

namespace {

// A double, so that dividing the whole number of tenths by it keeps the decimal: 43 becomes 4.3,
// not 4.
constexpr double kTenthsPerSecond = 10;

const VehicleData& PapersOf(VehicleController& vehicle) {
    // A vehicle without papers is given random ones on first use. They are attached to it, so the
    // vehicle text, the driver text and later refreshes all read the same data.
    if (const auto papers = vehicle.Get<VehicleData>()) return *papers;
    return *vehicle.Object().Add<VehicleData>([](VehicleData& papers) { papers.GenerateRandomDataOnly(); });
}

void TestReputationIntegration() {
    if (const auto reputation = ReputationManager::Instance()) {
        Log::Info("[Modal] Reputación: {}/{}", reputation->GetCurrentReputation(), reputation->GetMaxReputation());
    }
    if (const auto checkpoint = Find<CheckpointManager>())
        Log::Info("[Modal] Decisiones: {}", checkpoint->totalDecisions);
    Log::Info("[Modal] Panel de feedback: {}", static_cast<bool>(GameFeedbackUI::Instance()));
    // These lines are fixed text describing the rules that ApplyToReputation and
    // ApplyDecisionEffects carry out, so they have to be changed along with them.
    Log::Info("[Modal] Decisión correcta: suma puntos; una denuncia correcta suma además a la racha");
    Log::Info("[Modal] Decisión incorrecta: resta un punto de reputación");
    Log::Info("[Modal] Decisión neutral: no cambia nada");
}

} // namespace

void ModalManager::Describe(Schema& schema) {
    schema.Field("debugLogs", debugLogs).Field("showModalOnVehicleSelect", showModalOnVehicleSelect);
    schema.Field("modalPanel", modalPanel).Field("vehiclePreviewWindow", vehiclePreviewWindow);
    schema.Field("vehicleInfoText", vehicleInfoText).Field("driverInfoText", driverInfoText);
    schema.Field("reportButton", reportButton).Field("passButton", passButton).Field("gameCanvas", gameCanvas);
    schema.Field("leftTimerIcon", leftTimerIcon).Field("closeModalSprite", closeModalSprite);
    schema.Field("useRealtimePreview", useRealtimePreview).Field("textTheme", textTheme);
    schema.Command("CheckModalInitialState", [this] { CheckModalInitialState(); });
    schema.Command("ForceSystemReady", [this] {
        _isSystemReady = true;
        Log::Info("[Modal] Sistema marcado como listo");
    });
    schema.Command("TestReputationIntegration", TestReputationIntegration);
}

void ModalManager::OnEnable() {
    // Paired with the disconnect in OnDisable, so a sheet that is switched off and on again holds
    // one connection.
    Locale().onChanged.Connect(*this, [this](const std::string&) { OnLocaleChangedForModal(); });
}

void ModalManager::OnStart() {
    if (!gameCanvas) gameCanvas = UISetup::GetGameCanvas();
    // An authored panel is kept as it is. The steps after this one need the panel and buttons,
    // whichever way they came about.
    if (!modalPanel) BuildSheet();
    // In an authored sheet, the text found inside the preview window serves as the countdown.
    if (vehiclePreviewWindow && !_modalTimerText) _modalTimerText = vehiclePreviewWindow->GetInChildren<Text>();
    _vehicleSelector = Find<VehicleSelector>();
    Log::WarningIf(!_vehicleSelector, "[Modal] No se encontró VehicleSelector");
    _previewHelper = GetOrAdd<ModalPreviewCamera>();
    WireButtons();
    // Starts from the closed state. It comes after the helper has been fetched, so that the
    // preview is hidden as well.
    CloseModal();
    After(NextFrame(), [this] { _isSystemReady = true; });
    if (const auto score = ScoreManager::Instance()) score->ShowOnHud();
}

void ModalManager::OnUpdate() {
    UpdatePreviewTimer(currentSelectedVehicle);
    if (_isSystemReady && _vehicleSelector) FollowSelection();
}

void ModalManager::OnDisable() {
    Locale().onChanged.Disconnect(*this);
}

void ModalManager::OnDestroy() {
    if (_previewHelper) _previewHelper->HidePreview();
}

void ModalManager::FollowSelection() {
    const Ref<VehicleController> selected = _vehicleSelector->selectedVehicle;
    if (isModalOpen) {
        // Being selected is not enough: a vehicle that has been released or has moved on must not
        // stay open to a verdict.
        const bool stillWaiting = selected && selected == currentSelectedVehicle &&
                                  selected->currentState == VehicleController::VehicleState::InCheckpoint;
        if (!stillWaiting) CloseModal();
    } else if (showModalOnVehicleSelect && !MatchState::IsPaused()) { // not under the card that explains it
        // With nothing selected this does nothing, as OpenModal returns on null.
        OpenModal(selected);
    }
}

void ModalManager::OpenModal(Ref<VehicleController> vehicle) {
    if (!vehicle) return;
    if (TutorialHooks& tutorial = TutorialHooks::Current(); tutorial.ShouldShowPreSheetPopup(vehicle)) {
        // The popup may outlast the sheet or the vehicle, so both are checked again when it calls
        // back. The second call asks the tutorial the same question, and the sheet opens only once
        // the answer is no.
        return tutorial.ShowPreSheetPopup([sheet = Ref(this), vehicle] {
            if (sheet) sheet->OpenModal(vehicle);
        });
    }
    Log::InfoIf(debugLogs, "[Modal] Abriendo la ficha de {}", vehicle->Name());
    currentSelectedVehicle = vehicle;
    isModalOpen = true;
    // Done before the picture is set up, so that the live view starts without the glow.
    SuspendGlow(vehicle);
    if (modalPanel) modalPanel->Show();
    ShowPicture(vehicle);
    UpdatePreviewTimer(vehicle);
    UpdateVehicleInfo(vehicle);
    UpdateDriverInfo(vehicle);
    TryApplyTutorialButtonForcing(vehicle);
}

void ModalManager::OnVehicleTimedOut(Ref<VehicleController> vehicle) {
    // Another vehicle running out of time must not close the sheet the player is reading.
    if (IsModalOpen() && GetCurrentVehicle() == vehicle) CloseModal();
}

void ModalManager::CloseModal() {
    const Ref<VehicleController> vehicle = std::exchange(currentSelectedVehicle, nullptr);
    // The selection is dropped too, or FollowSelection would open the sheet again on the next
    // update. If the player has already picked another vehicle, that choice is left alone.
    if (const auto selector = Find<VehicleSelector>(); selector && selector->selectedVehicle == vehicle) {
        selector->DeselectVehicle(false);
    }
    isModalOpen = false;
    RestoreGlow();
    if (modalPanel) modalPanel->Hide();
    if (_previewHelper) _previewHelper->HidePreview();
}

/// The glow would get in the way of the lamps and the smoke in the picture.
void ModalManager::SuspendGlow(Ref<VehicleController> vehicle) {
    const auto glow = vehicle->Get<VehicleGlowController>();
    // The original setting is noted only when the glow changes. Opening the sheet twice for one
    // vehicle would otherwise record the suspended state, and RestoreGlow would leave the glow off
    // for good.
    if (glow != _lastSelectedGlow) {
        RestoreGlow();
        _lastSelectedGlow = glow;
        _lastSelectedGlowEnabled = glow && glow->enableGlow;
    }
    if (glow) glow->SetGlowEnabled(false);
}

void ModalManager::RestoreGlow() {
    // The reference is cleared as it is used, so a second call, as when CloseModal runs on a
    // closed sheet, changes nothing.
    if (const auto glow = std::exchange(_lastSelectedGlow, nullptr)) glow->SetGlowEnabled(_lastSelectedGlowEnabled);
}

void ModalManager::ShowPicture(Ref<VehicleController> vehicle) {
    if (!_spritePreview || !_vehicleRealtimeRawImage) return;
    // Falls back to the still sprite when the helper is missing. Exactly one of the two pictures
    // is active at a time.
    const bool live = useRealtimePreview && _previewHelper;
    _spritePreview->Object().SetActive(!live);
    _vehicleRealtimeRawImage->Object().SetActive(live);
    if (live) {
        _previewHelper->EnsureSetup(_vehicleRealtimeRawImage, &_vehicleRealtimeRawImage->Placement());
        _previewHelper->ShowForVehicle(vehicle, _vehicleRealtimeRawImage);
    } else if (const auto body = vehicle->Get<SpriteRenderer>(); body && body->sprite) {
        _spritePreview->sprite = body->sprite;
    }
}

void ModalManager::UpdatePreviewTimer(Ref<VehicleController> vehicle) {
    if (!vehicle || !_modalTimerText) return;
    // The countdown is hidden when the mode has no timers or the tutorial has stopped this
    // vehicle's.
    const bool timed =
        !Game::GameModeManager::AreTimersOff() && !TutorialHooks::Current().ShouldDisableTimerFor(vehicle);
    _modalTimerText->Object().SetActive(timed);
    if (!timed) return;

    const float remaining = vehicle->RemainingWait();
    _modalTimerText->color = CountdownColor(remaining);
    const int tenths = RoundToInt(remaining * kTenthsPerSecond);
    // The text is rewritten only when the visible figure changes, while the colour is set each
    // time. With 4.26 s left the tenths are 43 and it reads 4.3; at 4.27 s they are 43 as well, so
    // the text is left as it is.
    if (std::exchange(_shownTenths, tenths) != tenths) _modalTimerText->SetDecimal(tenths / kTenthsPerSecond, 1);
}

void ModalManager::UpdateVehicleInfo(Ref<VehicleController> vehicle) const {
    if (vehicle && vehicleInfoText) vehicleInfoText->SetText(PapersOf(*vehicle).GetVehicleInfoText());
}

void ModalManager::UpdateDriverInfo(Ref<VehicleController> vehicle) const {
    if (vehicle && driverInfoText) driverInfoText->SetText(PapersOf(*vehicle).GetDriverInfoText());
}

void ModalManager::OnLocaleChangedForModal() const {
    // With no vehicle on the sheet both calls return at once; the papers are written in the
    // current language at the next opening.
    UpdateVehicleInfo(currentSelectedVehicle);
    UpdateDriverInfo(currentSelectedVehicle);
}

void ModalManager::CheckModalInitialState() const {
    Log::InfoIf(debugLogs, "[Modal] Panel: {}, activo: {}, vista previa: {}, abierto: {}, listo: {}, vehículo: {}",
                static_cast<bool>(modalPanel), modalPanel && modalPanel->IsActive(), static_cast<bool>(_previewHelper),
                isModalOpen, _isSystemReady, currentSelectedVehicle ? currentSelectedVehicle->Name() : "ninguno");
}

} // namespace Quillmere
