/*
 * Rolls whether a vehicle is reportable, draws an infraction for it and, for a burnt-out light,
 * darkens a lamp through its VehicleLightsController. The `evaluated` flag keeps EnsureEvaluated
 * from rolling twice, and Mark and Acquit set it too, so a later EnsureEvaluated does not undo
 * their verdict. The dark lamp is stored as an index in the lights controller, so a change of
 * verdict has to reset it there as well.
 */
#include "game/play/vehicles/papers/Denunciable.h"

#include "engine/Engine.h"
#include "game/play/vehicles/VehicleLightsController.h"

namespace Quillmere {

namespace {

constexpr float kFrontLampChance = 0.5f;

Ref<Denunciable> RecordOf(ObjectArg vehicle) {
    return vehicle ? vehicle->Get<Denunciable>() : nullptr;
}

} // namespace

void ConfiguracionDenuncia::Describe(Schema& schema) {
    schema.Field("tipo", tipo).Field("probabilidad", probabilidad);
}

void Denunciable::Describe(Schema& schema) {
    schema.Field("probabilidadDenunciable", probabilidadDenunciable);
    schema.Field("denunciasConfigurables", denunciasConfigurables);
    schema.Field("esDenunciable", esDenunciable).Field("denunciaAsignada", denunciaAsignada);
    schema.Field("evaluated", evaluated);
}

void Denunciable::EnsureEvaluated() {
    if (evaluated) return;
    // Set before the roll, so that a nested call would return at once.
    evaluated = true;
    EvaluateDenunciaOnce();
    if (denunciaAsignada == TipoDenuncia::SaltarseSemaforo) {
        esDenunciable = false;
        denunciaAsignada.reset();
    }
}

void Denunciable::EvaluateDenunciaOnce() {
    denunciaAsignada.reset();
    esDenunciable = Rng().Chance(probabilidadDenunciable);
    // The weighted draw goes first. The even draw below is the fallback for when no entry was
    // drawn or none could be assigned.
    if (!esDenunciable || DrawByWeight()) return;

    const int kindCount = Count(EnumNames(TipoDenuncia{}));
    // The upper bound is exclusive: eight names give 0 to 7, each a valid kind.
    const TipoDenuncia drawn = denunciasConfigurables.empty() ? static_cast<TipoDenuncia>(Rng().Between(0, kindCount))
                                                              : Rng().Pick(denunciasConfigurables).tipo;
    // Unlike the weighted draw, this one never burns out a light that the vehicle does not have.
    if (drawn != TipoDenuncia::LucesFundidas || Get<VehicleLightsController>()) TryAssign(drawn);
}

bool Denunciable::DrawByWeight() {
    const std::optional<int> drawn = WeightedChoice(Rng(), denunciasConfigurables,
                                                    [](const ConfiguracionDenuncia& entry) { return entry.Weight(); });
    if (!drawn) return false;
    // The search runs from the drawn entry to the end, ignores the weights of later entries and
    // does not wrap. If LucesFundidas is drawn at index 0 while lights are not needed, index 1 is
    // tried; if it is the last entry, the draw fails.
    for (int i = *drawn; i < Count(denunciasConfigurables); ++i) {
        if (TryAssign(denunciasConfigurables[i].tipo)) return true;
    }
    return false;
}

bool Denunciable::TryAssign(TipoDenuncia infraction) {
    if (infraction == TipoDenuncia::LucesFundidas) {
        const auto lights = Get<VehicleLightsController>();
        if (lights && !lights->ShouldLightsBeOn()) return false;
        DarkenOneLamp();
    }
    denunciaAsignada = infraction;
    return true;
}

void Denunciable::Mark(TipoDenuncia infraction) {
    // This must come before the kind is overwritten, because RelightLamps acts only if the old
    // kind is LucesFundidas.
    RelightLamps();
    evaluated = true;
    esDenunciable = true;
    denunciaAsignada = infraction;
    if (infraction == TipoDenuncia::LucesFundidas) DarkenOneLamp();
}

void Denunciable::Acquit() {
    RelightLamps();
    evaluated = true;
    esDenunciable = false;
}

void Denunciable::DarkenOneLamp() {
    const auto lights = Get<VehicleLightsController>();
    if (!lights) return;
    const int front = Count(lights->frontLights);
    const int rear = Count(lights->rearLights);
    // If only one group has lamps, it is used without a chance roll; if both have, each is equally
    // likely. At most one index is set.
    if (front > 0 && (rear == 0 || Rng().Chance(kFrontLampChance))) {
        lights->forcedFrontOffIndex = Rng().Between(0, front);
    } else if (rear > 0) {
        lights->forcedRearOffIndex = Rng().Between(0, rear);
    }
}

void Denunciable::RelightLamps() {
    const auto lights = Get<VehicleLightsController>();
    // An absent kind compares unequal, so it returns here too. Forced-off indices are left as they
    // are under any other kind.
    if (!lights || denunciaAsignada != TipoDenuncia::LucesFundidas) return;
    lights->forcedFrontOffIndex = VehicleLightsController::kNoLight;
    lights->forcedRearOffIndex = VehicleLightsController::kNoLight;
}

bool Denunciable::IsReportable(ObjectArg vehicle) {
    const auto record = RecordOf(vehicle);
    return record && record->esDenunciable;
}

std::string_view Denunciable::KindNameOf(ObjectArg vehicle) {
    const auto record = RecordOf(vehicle);
    return record && record->denunciaAsignada ? NameOf(*record->denunciaAsignada) : "none";
}

} // namespace Quillmere
