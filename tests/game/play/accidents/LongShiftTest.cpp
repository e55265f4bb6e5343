/*
 * Plays a long match for each of a range of seeds and checks that accidents get cleared, that
 * neither vehicles nor objects pile up, and that the infraction of each reportable vehicle at the
 * checkpoint could be seen. Before its moves the scripted player calls a hook, which first marks
 * some vehicles to cause an accident and then samples the road into a Watch. The Watch only
 * gathers maxima and first sightings, and the expectations after the last stretch of play read
 * them.
 */
#include <algorithm>
#include <map>

#include "drive/ScriptedPlayer.h"
#include "engine/device/WallClock.h"
#include "game/play/accidents/AccidentController.h"
#include "game/play/accidents/VehicleAccidentBehavior.h"
#include "game/play/spawning/VehicleSpawner.h"
#include "game/play/traffic/lights/TrafficLightManager.h"
#include "game/play/vehicles/HumoParticulas.h"
#include "game/play/vehicles/VehicleLightsController.h"
#include "game/play/vehicles/papers/VehicleData.h"
#include "support/LongRun.h"
#include "support/MatchTest.h"

namespace Quillmere::Accidents {

namespace {

/// Real traffic with some more reckless drivers, so that no seed goes without accidents, played by taps alone.
class LongShift : public Match, public testing::WithParamInterface<int> {};

// The comparison is strict, so a paper that runs out today still counts as valid.
bool IsPast(const std::string& date) {
    return Date::Parse(date, VehicleData::kDatePattern) < WallClock().Today();
}

// One dark lamp at either end is enough. When the lights need not be on, the answer is true
// whatever the lamps do, because a burnt-out lamp is no offense by day.
bool HasDarkLampOrNeedsNone(VehicleLightsController& lights) {
    const auto isDark = [](const auto& lamp) { return !lamp->IsActive(); };
    return !lights.ShouldLightsBeOn() || std::ranges::any_of(lights.frontLights, isDark) ||
           std::ranges::any_of(lights.rearLights, isDark);
}

/// Whether an attentive player could tell what a reportable vehicle has done.
bool ShowsItsInfraction(const VehicleController& vehicle, bool enteredOnRed) {
    const auto papers = vehicle.Get<VehicleData>();
    // A reportable vehicle with no assigned infraction falls back to LucesApagadas, which has no
    // case here and so counts as not shown.
    switch (vehicle.Get<Denunciable>()->denunciaAsignada.value_or(TipoDenuncia::LucesApagadas)) {
        case TipoDenuncia::CircularNoPermitido: return vehicle.Name() == "Tractor";
        case TipoDenuncia::Humos: return static_cast<bool>(vehicle.Get<HumoParticulas>());
        case TipoDenuncia::SinMatricula: return papers->vehiclePlate == VehicleData::kNoPlate;
        case TipoDenuncia::RevisionCaducada: return IsPast(papers->revisionDate);
        case TipoDenuncia::LicenciaCaducada: return IsPast(papers->licenciaCaducidad);
        case TipoDenuncia::LucesFundidas: return HasDarkLampOrNeedsNone(*vehicle.Get<VehicleLightsController>());
        case TipoDenuncia::SaltarseSemaforo: return enteredOnRed;
        default: return false;
    }
}

/// What has been seen of the road so far.
struct Watch {
    float oldestSiteSeconds = 0;
    int longestStayBelowScreen = 0;
    std::map<int, double> leftScreenAt;
    std::map<int, bool> enteredOnRed;
    /// By vehicle, for the reportable ones that came to the line.
    std::map<int, bool> showedInfraction;

    void Look() {
        ForEach<AccidentController>(
            [&](auto& site) { oldestSiteSeconds = std::max(oldestSiteSeconds, site.TimeActive()); });
        ForEach<VehicleController>([&](VehicleController& vehicle) {
            const bool isRed = TrafficLightManager::StateOf(vehicle.currentLane) == TrafficLightManager::TLState::Red;
            // emplace leaves an existing entry alone, so this stays the colour at the first look
            // at the vehicle, however often the light changes later.
            const bool onRed = enteredOnRed.emplace(vehicle.Id(), isRed).first->second;
            if (vehicle.isInCheckpoint && Denunciable::IsReportable(vehicle)) {
                // The entry starts as false and one look that shows the infraction settles it, so
                // a vehicle fails only if no look ever did.
                showedInfraction[vehicle.Id()] |= ShowsItsInfraction(vehicle, onRed);
            }
            if (vehicle.Position().y > -11.5f || vehicle.IsInAccidentState()) return;
            const double since = leftScreenAt.emplace(vehicle.Id(), Clock().GameSeconds()).first->second;
            // Rounded up, so a stay of 9.2 seconds counts as 10 and already breaks the limit of
            // the test.
            longestStayBelowScreen = std::max(longestStayBelowScreen, CeilToInt(Clock().GameSeconds() - since));
        });
    }
};

void MarkEveryTenthVehicle() {
    constexpr int kEvery = 10;
    const auto spawner = Find<VehicleSpawner>();
    const auto vehicles = spawner->GetCachedVehicleControllers();
    // The spawn count can stay at a multiple of ten over several calls. Repeating the mark changes
    // nothing, as GetOrAdd reuses the behavior.
    if (vehicles.empty() || spawner->totalVehiclesSpawned % kEvery != 0) return;
    vehicles.back()->GetOrAdd<VehicleAccidentBehavior>()->willCauseAccident = true;
}

int ObjectsOffTheRoad() {
    return Saturate<int>(std::ranges::count_if(AllObjects(Search::IncludeInactive), [](const Ref<SceneObject>& object) {
        return !object->GetInParents<VehicleController>() && !object->GetInParents<AccidentController>();
    }));
}

} // namespace

TEST_P(LongShift, EveryAccidentIsClearedAndNothingPilesUp) {
    if (GetParam() > ShortOrLong(3, 20)) GTEST_SKIP() << "part of the long run";
    options.runtime.seed = GetParam();
    StartMatch();
    ScriptedPlayer player(*driver);
    Watch watch;
    player.beforeMove = [&] {
        MarkEveryTenthVehicle();
        watch.Look();
    };
    player.Play(60);
    // The baseline is taken once play is under way, so that objects created at the start are not
    // mistaken for a leak.
    const int objectsEarly = ObjectsOffTheRoad();
    player.Play(19 * 60);

    EXPECT_FALSE(Controller().isGameOver);
    EXPECT_GT(Events("accident_resolved").size(), 0U);
    EXPECT_LT(watch.oldestSiteSeconds, 120);
    EXPECT_LT(watch.longestStayBelowScreen, 10);
    EXPECT_LT(ObjectsOffTheRoad(), objectsEarly + 20);
    for (const auto& [vehicle, showed] : watch.showedInfraction) EXPECT_TRUE(showed) << "vehicle " << vehicle;
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongShift, testing::Range(1, 21));

} // namespace Quillmere::Accidents
