/*
 * Turns collisions into accident sites and keeps the list of those still unresolved. A collision
 * near a listed site joins it; otherwise a new site is spawned, initialized and listed. Sites
 * report back here to charge reputation and, once, to be struck off when they resolve. References
 * in the list can become absent when a site is destroyed, so each reader checks them. Settings
 * come from the configuration at start and again whenever it is updated, and a reset destroys
 * sites and trucks without resolving them.
 */
#include "game/play/accidents/AccidentManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/DebugShapes.h"
#include "game/foundation/analytics/Analytics.h"
#include "game/foundation/config/ConfigAccess.h"
#include "game/play/accidents/AccidentController.h"
#include "game/play/accidents/Collision.h"
#include "game/play/accidents/towing/TowTruckCallManager.h"
#include "game/play/accidents/towing/TowTruckController.h"
#include "game/play/inspection/ReputationManager.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere::Accidents {

namespace {

namespace Events = Analytics::AnalyticsEvents::Accidents;

// Emitters are matched by the text "Accident" in their name. One that has a parent is only
// cleared, since its object belongs to something else; a parentless one is destroyed.
void ClearStrayEffects() {
    ForEach<ParticleEmitter>([](ParticleEmitter& emitter) {
        if (!Contains(emitter.Name(), "Accident")) return;
        emitter.StopAndClear();
        if (!emitter.Object().Parent()) emitter.Object().Destroy();
    });
}

} // namespace

void AccidentManager::OnStart() {
    ApplyConfig();
    ConfigAccess::SubscribeUpdated(*this, [this](auto&&...) { ApplyConfig(); });
}

void AccidentManager::ApplyConfig() {
    // Each setting passes its present value as the fallback, so a key the configuration lacks
    // leaves that setting as it is.
    enableAccidents = ConfigAccess::GetBool("accidents.enabled", enableAccidents);
    baseResolveTime = ConfigAccess::GetFloat("accidents.base_resolve_time_sec", baseResolveTime);
    drainRate = ConfigAccess::GetFloat("accidents.drain_rate_multiplier", drainRate);
    penaltyGraceTime = ConfigAccess::GetFloat("accidents.penalty_grace_time_sec", penaltyGraceTime);
    penaltyInterval = ConfigAccess::GetFloat("accidents.penalty_interval_sec", penaltyInterval);
    penaltyAmount = ConfigAccess::GetInt("accidents.penalty_amount", penaltyAmount);
    collisionDetectionRadius = ConfigAccess::GetFloat("accidents.collision_radius", collisionDetectionRadius);
    Log::InfoIf(debugLogs, "[AccidentManager] Config updated: enabled={}, baseTime={}s", enableAccidents,
                baseResolveTime);
}

// Both vehicles must be present, since their positions are read unchecked. A vehicle the site
// already lists is passed over by AddVehicle, so repeated reports of the same pair do no harm to
// the count.
void AccidentManager::CreateAccidentBetween(Ref<VehicleController> vehicle1, Ref<VehicleController> vehicle2) {
    const Vec2 midpoint = (vehicle1->Position() + vehicle2->Position()) / 2;
    if (const auto site = FindSiteNear(midpoint)) {
        site->AddVehicle(vehicle1);
        site->AddVehicle(vehicle2);
        Log::InfoIf(debugLogs, "[AccidentManager] Added vehicles to existing accident. Total vehicles: {}",
                    site->VehicleCount());
    } else {
        CreateAccident(midpoint, vehicle1, vehicle2);
    }
}

Ref<AccidentController> AccidentManager::FindSiteNear(Vec2 position) const {
    for (const auto& site : _activeAccidents) {
        // The reach is twice the detection radius: with a radius of 1.5, a crash 3 units away
        // still joins and one at 3.1 does not. The first match in order of creation wins, even if
        // a later site is nearer.
        if (site && Distance(site->Position(), position) <= 2 * collisionDetectionRadius) return site;
    }
    return {};
}

void AccidentManager::CreateAccident(Vec2 position, Ref<VehicleController> vehicle1, Ref<VehicleController> vehicle2) {
    const auto site = accidentPrefab ? accidentPrefab.Spawn(position)->Get<AccidentController>() : nullptr;
    // Covers both a missing template and one without an AccidentController. With no site, nothing
    // could call a tow truck for the two vehicles, so they are released at once.
    if (!site) {
        Log::Error("[AccidentManager] No accident site template: releasing {} and {}", vehicle1->Name(),
                   vehicle2->Name());
        Collision::Release(*vehicle1);
        Collision::Release(*vehicle2);
        return;
    }
    // Must come before the event below, which reads the vehicle count. That count can be under
    // two, because the site may refuse a vehicle.
    site->Initialize(this, {vehicle1, vehicle2});
    _activeAccidents.push_back(site);
    Analytics::Track(Events::Spawned, {{"accident_id", site->SiteId()},
                                       {"vehicle_count", site->VehicleCount()},
                                       {"lane", vehicle1->currentLane},
                                       {"position_x", position.x},
                                       {"position_y", position.y}});
    Log::InfoIf(debugLogs, "[AccidentManager] Created new accident at ({:.2f}, {:.2f}) with 2 vehicles", position.x,
                position.y);
}

bool AccidentManager::IsVehicleInAccident(Ref<VehicleController> vehicle) const {
    return std::ranges::any_of(_activeAccidents,
                               [&](const auto& site) { return site && site->ContainsVehicle(vehicle); });
}

// Returns a copy without absent entries, so a caller can resolve sites while walking it even
// though that erases them from the member list.
std::vector<Ref<AccidentController>> AccidentManager::ActiveAccidents() const {
    std::vector<Ref<AccidentController>> sites = _activeAccidents;
    std::erase(sites, nullptr);
    return sites;
}

bool AccidentManager::HasActiveAccidents() const {
    return !ActiveAccidents().empty();
}

void AccidentManager::OnAccidentResolved(Ref<AccidentController> site) {
    // Erasing nothing means the site was never listed or has already been struck off, so the call
    // manager hears of each resolution no more than once.
    if (!site || std::erase(_activeAccidents, site) == 0) return;
    if (const auto calls = TowTruckCallManager::Instance()) calls->OnAccidentResolved(site);
    Log::InfoIf(debugLogs, "[AccidentManager] Accident resolved with {} vehicles", site->VehicleCount());
}

int AccidentManager::ApplyPenaltyForIgnoredAccident(const AccidentController& site) const {
    const auto reputation = ReputationManager::Instance();
    // Without a reputation manager nothing is charged and no event is sent, although the site has
    // already counted the penalty.
    if (!reputation) return 0;
    int taken = 0;
    // Points are charged one by one and the amounts really taken are added up. If an amount of 3
    // brings returns of 1, 1 and 0, the result is 2, while the event still reports 3. An amount of
    // 0 or less charges nothing.
    for (int i = 0; i < penaltyAmount; ++i) taken += reputation->ReportIncorrectDecision();
    Analytics::Track(Events::Penalty, {{"result", "penalty"},
                                       {"accident_id", site.SiteId()},
                                       {"penalty_amount", penaltyAmount},
                                       {"accident_duration", site.TimeActive()},
                                       {"vehicle_count", site.VehicleCount()},
                                       {"penalties_total", site.PenaltiesApplied()},
                                       {"total_reputation_loss", site.ReputationLost()}});
    Log::InfoIf(debugLogs, "[AccidentManager] Applied penalty for ignored accident: -{} reputation", penaltyAmount);
    return taken;
}

void AccidentManager::ResetAccidentSystem() {
    Log::InfoIf(debugLogs, "[AccidentManager] Resetting accident system. Active accidents: {}",
                _activeAccidents.size());
    // Emptied first, so the list holds no site that is about to be destroyed.
    _activeAccidents.clear();
    // Searches the scene instead of using the list, because a resolved site has left the list but
    // lives on for half a second.
    ForEach<AccidentController>([](AccidentController& site) { site.Object().Destroy(); });
    ForEach<TowTruckController>([](TowTruckController& truck) { truck.Object().Destroy(); });
    // Comes last, to catch emitters that did not go with the sites and trucks.
    ClearStrayEffects();
    Log::InfoIf(debugLogs, "[AccidentManager] Accident system reset completed");
}

void AccidentManager::OnDrawDebug(DebugShapes& shapes) {
    const auto camera = Camera::Main();
    if (debugLogs && camera) shapes.Box(Rect::Around(camera->Position(), {10, 10}), Colors::kYellow);
}

void AccidentManager::Describe(Schema& schema) {
    schema.Field("enableAccidents", enableAccidents)
        .Field("baseResolveTime", baseResolveTime)
        .Field("drainRate", drainRate);
    schema.Field("penaltyGraceTime", penaltyGraceTime).Field("penaltyInterval", penaltyInterval);
    schema.Field("penaltyAmount", penaltyAmount).Field("collisionDetectionRadius", collisionDetectionRadius);
    schema.Field("accidentPrefab", accidentPrefab)
        .Field("towTruckPrefab", towTruckPrefab)
        .Field("debugLogs", debugLogs);
}

} // namespace Quillmere::Accidents
