/*
 * Makes sure that the scene has a ModalManager, and offers debug commands that inspect, open and
 * close it. The commands are free functions that look up the manager afresh on each call, so they
 * keep no state between calls. QuickSetupModalSystem is the one place here that creates a manager.
 */
#include "game/devtools/inspection/ModalQuickSetup.h"

#include "engine/Engine.h"
#include "game/play/inspection/ModalManager.h"
#include "game/play/inspection/VehicleSelector.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere {

namespace {

// Still returns the null reference after warning, so callers need just one test and no message of
// their own.
Ref<ModalManager> FindSheetOrWarn() {
    const auto sheet = Find<ModalManager>();
    Log::WarningIf(!sheet, "[Modal] No se encontró ModalManager");
    return sheet;
}

std::string NameOrNone(Ref<VehicleController> vehicle) {
    return vehicle ? vehicle->Name() : "ninguno";
}

void CheckModalSystemStatus() {
    // Uses the plain search, because here a missing manager is a result to report rather than a
    // failure.
    const auto sheet = Find<ModalManager>();
    const auto selector = Find<VehicleSelector>();
    Log::Info("[Modal] ModalManager: {}, VehicleSelector: {}", static_cast<bool>(sheet), static_cast<bool>(selector));
    if (sheet)
        Log::Info("[Modal] Abierto: {}, vehículo: {}", sheet->isModalOpen, NameOrNone(sheet->GetCurrentVehicle()));
    if (selector) Log::Info("[Modal] Seleccionado: {}", NameOrNone(selector->selectedVehicle));
}

void TestModalSystem() {
    const auto vehicle = Find<VehicleController>();
    Log::WarningIf(!vehicle, "[Modal] No hay vehículos en la escena");
    if (const auto sheet = FindSheetOrWarn()) sheet->OpenModal(vehicle);
}

void CloseModal() {
    if (const auto sheet = FindSheetOrWarn()) sheet->CloseModal();
}

void ForceCloseModal() {
    CloseModal();
    // Hides the panel by name as well, which works even if no manager was found to close it.
    if (const auto panel = FindObject("ModalPanel")) panel->Hide();
}

} // namespace

void ModalQuickSetup::Describe(Schema& schema) {
    schema.Field("setupOnStart", setupOnStart).Field("createModalManagerIfMissing", createModalManagerIfMissing);
    schema.Command("QuickSetupModalSystem", [this] { QuickSetupModalSystem(); });
    schema.Command("CheckModalSystemStatus", CheckModalSystemStatus).Command("TestModalSystem", TestModalSystem);
    schema.Command("CloseModal", CloseModal).Command("ForceCloseModal", ForceCloseModal);
}

void ModalQuickSetup::OnStart() {
    if (setupOnStart) QuickSetupModalSystem();
}

void ModalQuickSetup::QuickSetupModalSystem() const {
    // The result is not kept: the check below covers a new manager, an existing one and the case
    // where creation is switched off.
    if (createModalManagerIfMissing) FindOrCreate<ModalManager>();
    if (FindSheetOrWarn()) Log::Info("[Modal] Ficha de inspección lista");
}

} // namespace Quillmere
