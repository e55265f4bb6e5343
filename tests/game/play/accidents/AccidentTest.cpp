/*
 * Stages crashes on a quiet road and follows them from the first contact to the cleared lane. A
 * reckless vehicle runs into one that stands, which creates an accident site; holding the button
 * for five seconds calls a tow truck, and the truck resolves the site and takes the wrecks away.
 * Tests change a step of that chain, such as an interrupted hold, a blocked lane or a lost truck,
 * and look at sites, reputation, sounds and events. The helpers build on each other: CrashAtLine
 * needs a started match, and HoldButton needs a crash for its button to appear.
 */
#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Ui.h"
#include "game/play/accidents/AccidentController.h"
#include "game/play/accidents/AccidentManager.h"
#include "game/play/accidents/AccidentProbabilityManager.h"
#include "game/play/accidents/Collision.h"
#include "game/play/accidents/VehicleAccidentBehavior.h"
#include "game/play/accidents/towing/TowTruckCallManager.h"
#include "game/play/accidents/towing/TowTruckController.h"
#include "support/MatchTest.h"

namespace Quillmere::Accidents {

namespace {

using State = VehicleController::VehicleState;
constexpr std::string_view kButton = "TowCallButton";
constexpr std::string_view kLabel = "TowCallButton/Label";

class Accident : public Match {
protected:
    static Ref<VehicleController> SpawnReckless(int lane = kCentre) {
        const auto vehicle = Spawn(lane);
        vehicle->GetOrAdd<VehicleAccidentBehavior>()->SetWillCauseAccident(true);
        return vehicle;
    }

    /// A vehicle that stands at a height of the centre lane.
    static Ref<VehicleController> Park(float y) {
        // Both speeds go to zero; with the maximum left alone the vehicle could pick up speed
        // again.
        const auto vehicle = Spawn();
        vehicle->Object().SetPosition({vehicle->Position().x, y});
        vehicle->maxSpeed = vehicle->currentSpeed = 0;
        return vehicle;
    }

    /// Sends a vehicle into the back of whatever stands in a lane.
    Ref<VehicleController> Ram(int lane = kCentre) {
        const auto vehicle = SpawnReckless(lane);
        // The lane must already hold something to hit, or this runs out after ten seconds. It is
        // an EXPECT because GoogleTest's ASSERT macros cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(StepUntil([&] { return vehicle->IsInAccidentState(); }, 10));
        return vehicle;
    }

    Ref<AccidentController> CrashAtLine(int lane = kCentre) {
        SpawnAndWaitAtLine(lane);
        Ram(lane);
        // The newest site is the last in the list, which is how a pile-up finds its second one
        // too.
        return Sites().back();
    }

    // Leaves the pointer down; the caller ends the hold by releasing or by moving away.
    void PressButton() {
        ASSERT_TRUE(StepUntil([] { return IsShown(kButton); }, 1));
        driver->Press(Driver::PointOf(*Driver::Locate(kButton)));
    }

    // The default is just over the five seconds that a complete hold takes.
    void HoldButton(double seconds = 5.05) {
        PressButton();
        Step(seconds);
        driver->Release();
    }

    bool RoadClears() {
        return StepUntil(
            [] { return !Find<VehicleController>() && !Find<AccidentController>() && !Find<TowTruckController>(); },
            20);
    }

    static std::vector<Ref<AccidentController>> Sites() { return AccidentManager::Instance()->ActiveAccidents(); }
    static float Progress() { return TowTruckCallManager::Instance()->Progress01(); }
    static bool Sounds(std::string_view clip) { return std::ranges::count(Audio().Sounding(), clip) > 0; }
};

} // namespace

TEST_F(Accident, TheOddsFollowTheLightAndTheHour) {
    StartQuietMatch();
    struct Case {
        int hour;
        int light;
        float odds;
    };
    for (const auto [hour, light, odds] :
         {Case{8, 0, 0.05f}, {21, 1, 0.225f}, {3, 2, 0.027f}, {6, 0, 0.065f}, {19, 3, 0.07f}}) {
        SetClock(hour);
        EXPECT_FLOAT_EQ(AccidentProbabilityManager::CalculateAccidentProbability(kLeft, light), odds) << hour;
    }
}

TEST_F(Accident, AFiveSecondHoldTowsACrashAway) {
    StartQuietMatch();
    EXPECT_FALSE(IsShown(kButton));
    const auto site = CrashAtLine();
    EXPECT_EQ(Events("accident_spawned").size(), 1U);
    EXPECT_EQ(site->VehicleCount(), 2);
    EXPECT_TRUE(Sounds("collision") && Sounds("smoke_sizzle"));

    PressButton();
    // 4.9 of 5 seconds is 98%, the last moment before the truck is called; the 0.15 seconds below
    // pass the mark.
    Step(4.9);
    EXPECT_EQ(TextOf(kLabel), "98%");
    EXPECT_FALSE(Find<TowTruckController>());
    EXPECT_GT(site->Object().GetInChildren<ParticleEmitter>()->ParticleCount(), 0);
    Step(0.15);
    driver->Release();
    EXPECT_FALSE(IsShown(kButton));
    // A site takes one truck, so a second call is refused.
    EXPECT_FALSE(site->TryCallTowTruck("again"));

    ASSERT_TRUE(StepUntil([] { return Find<TowTruckController>()->HasArrived(); }, 6));
    EXPECT_TRUE(Sounds("tow_arrive") && !Sounds("smoke_sizzle"));
    ASSERT_TRUE(StepUntil([&] { return site->IsResolved(); }, 1.1));
    EXPECT_TRUE(Sounds("accident_resolved"));
    EXPECT_TRUE(RoadClears());
    EXPECT_EQ(Events("accident_resolved").size(), 1U);
    // Releasing after the hold was complete does not count as breaking it off.
    EXPECT_TRUE(Events("accident_hold_cancelled").empty());
    EXPECT_EQ(Reputation(), 20);
}

TEST_F(Accident, AnIgnoredSiteCostsAPointAtThirtySecondsAndEveryTenAfter) {
    StartQuietMatch();
    CrashAtLine();
    // The seconds are steps and add up to 29.8, 30.2, 39.8 and 40.2, just before and after the two
    // penalties.
    for (const auto& [seconds, reputation] : {std::pair{29.8, 20}, {0.4, 19}, {9.6, 19}, {0.4, 18}}) {
        Step(seconds);
        EXPECT_EQ(Reputation(), reputation);
    }
    EXPECT_EQ(Events("accident_penalty").back()["total_reputation_loss"], Json(2));
}

TEST_F(Accident, APenaltyBannerNamesThePointsThatTheSiteTook) {
    StartQuietMatch();
    // An amount other than the usual single point shows that the banner reads the actual loss.
    AccidentManager::Instance()->penaltyAmount = 2;
    CrashAtLine();
    Step(30.5);
    EXPECT_EQ(Reputation(), 18);
    EXPECT_EQ(TextOf("TopMainText"), "Accident penalty");
    EXPECT_EQ(TextOf("TopRepLossValue"), "-2");
}

TEST_F(Accident, AnInterruptedHoldDrainsSlowlyAndGoesOnFromThere) {
    StartQuietMatch();
    CrashAtLine();
    HoldButton(2.5);
    Step(2);
    // 2.5 seconds fill half. Two seconds of draining take 0.1, a quarter of the speed at which
    // holding fills.
    EXPECT_NEAR(Progress(), 0.4, 0.01);

    PressButton();
    Step(1);
    // Sliding off the button ends the hold as "cancelled", whereas lifting the pointer ended the
    // first as "released". One more second has added 0.2 to the 0.4.
    driver->Move({10, 900});
    EXPECT_NEAR(Progress(), 0.6, 0.02);
    const auto endings = Events("accident_hold_cancelled");
    ASSERT_EQ(endings.size(), 2U);
    EXPECT_EQ(endings[0]["result"], Json("released"));
    EXPECT_EQ(endings[1]["result"], Json("cancelled"));
}

TEST_F(Accident, APressOnWhatCoversTheButtonStartsNoHold) {
    StartQuietMatch();
    CrashAtLine();
    Step(1);
    // The panel stretches over the whole canvas, so the press lands on it although the button is
    // still underneath.
    Ui::Panel(FindObject("GameCanvas"), "Cover", Colors::kBlack).Stretch();
    HoldButton(1);
    EXPECT_EQ(Progress(), 0);
}

TEST_F(Accident, AFreeVehicleInFrontBlocksTheTruckUntilItHasLeft) {
    StartQuietMatch();
    const auto free = SpawnAndWaitAtLine();
    // Keeps the front vehicle waiting at the line long enough to block the lane for the whole
    // first attempt.
    free->ForceRestartCheckpointTimer(100);
    Spawn();
    // Gives the second vehicle time to draw up behind the first, so that the crash happens behind
    // a vehicle that is not part of it.
    Step(6);
    Ram();
    HoldButton();
    EXPECT_EQ(TextOf(kLabel), "LANE BLOCKED\nTRY AGAIN");
    // A refused call uses up the progress, so the next attempt is a full hold again.
    EXPECT_EQ(Progress(), 0);
    Step(1.8);
    EXPECT_TRUE(TextOf(kLabel).starts_with("HOLD"));

    Decide(free, Verdict::Pass);
    HoldButton();
    EXPECT_TRUE(RoadClears());
}

TEST_F(Accident, APileUpIsClearedFromTheFrontThoughItsSitesShareAVehicle) {
    StartQuietMatch();
    const auto front = CrashAtLine();
    // Hits the rear of the first crash. The vehicle in the middle now belongs to both sites.
    const auto last = Ram();
    ASSERT_EQ(Sites().size(), 2U);
    const auto rear = Sites().back();

    HoldButton();
    EXPECT_FALSE(front->NeedsManualHandling());
    // The reference turns false once the site has been destroyed.
    ASSERT_TRUE(StepUntil([&] { return !front; }, 10));
    // Towing the front site also removed the shared vehicle from the rear one.
    EXPECT_EQ(rear->Vehicles(), std::vector{last});
    // The next hold would be refused as blocked while something still stands ahead.
    ASSERT_TRUE(StepUntil([&] { return !last->vehicleAhead; }, 10));
    HoldButton();
    EXPECT_TRUE(RoadClears());
}

TEST_F(Accident, ATowTruckForTheOneVehicleLeftSpeaksOfOne) {
    for (const auto [language, one, two] :
         {std::tuple{"en-US", "Picking up 1 crashed vehicle", "Clear the 2-vehicle accident"},
          {"es-ES", "Recogiendo 1 vehículo del accidente", "Resuelve el accidente con 2 vehículos"}}) {
        SCOPED_TRACE(language);
        Preset("language", language);
        StartQuietMatch();
        const auto front = CrashAtLine();
        Step(0.3);
        EXPECT_EQ(TextOf("TopDetailText"), two);
        // The rear site starts with two vehicles and loses the shared one to the first truck,
        // which leads to the singular text below.
        const auto last = Ram();
        HoldButton();
        ASSERT_TRUE(StepUntil([&] { return !front && !last->vehicleAhead; }, 20));
        HoldButton();
        Step(0.3);
        EXPECT_EQ(TextOf("TopDetailText"), one);
        // Ends this run so that the next language is preset before a new start.
        Quit();
    }
}

TEST_F(Accident, TheButtonIsDrawnOverTheFeedbackBarAndUnderTheSheet) {
    StartQuietMatch();
    CrashAtLine();
    ASSERT_TRUE(StepUntil([] { return IsShown(kButton); }, 1));
    const auto depthOf = [](std::string_view name) {
        // Siblings are drawn in order, so a higher index lies on top.
        return FindObject("GameCanvas")->FindChild(name)->SiblingIndex();
    };
    EXPECT_GT(depthOf("TowCall"), depthOf("GameFeedbackUI"));
    EXPECT_LT(depthOf("TowCall"), depthOf("ModalPanel"));
}

TEST_F(Accident, ASiteWhoseVehiclesAreGoneResolvesByItself) {
    StartQuietMatch();
    CrashAtLine();
    QuietenRoad();
    // Long enough for the penalties at 30 and 40 seconds, neither of which may fall due here.
    Step(40);
    EXPECT_FALSE(Find<AccidentController>() || IsShown(kButton) || Sounds("smoke_sizzle"));
    EXPECT_EQ(Reputation(), 20);
}

TEST_F(Accident, AVehicleUnderTowNeitherStartsNorJoinsAnAccident) {
    StartQuietMatch();
    const auto towed = Park(3);
    Step();
    towed->StartTowTruckMovement(1);
    const auto reckless = SpawnReckless();
    Step(4);
    // Proves that the two did come close, so the missing accident is not just a missed contact.
    EXPECT_LT(Distance(reckless->Position(), towed->Position()), 3);
    EXPECT_EQ(towed->currentState, State::BeingTowed);
    EXPECT_TRUE(Events("accident_spawned").empty());
}

TEST_F(Accident, AContactTooFarUpCountsOnlyOnceItShovesAWreckIntoView) {
    StartQuietMatch();
    const auto wreck = Park(6.5f);
    Step();
    // Wrecks the vehicle directly, without a site, so that the reckless one meets a wreck that
    // belongs to no accident yet.
    Accidents::Collision::Wreck(*wreck);
    const auto reckless = SpawnReckless();
    ASSERT_TRUE(StepUntil([&] { return reckless->IsInAccidentState(); }, 20));
    // The accident has to wait for the right height: neither at the first contact further up nor
    // long after it.
    EXPECT_LT(reckless->Position().y, 7);
    EXPECT_GT(reckless->Position().y, 6);
}

TEST_F(Accident, AMarkedVehicleBrakesForAndThenCrashesWithTheOneItWatches) {
    StartQuietMatch();
    const auto marked = Park(0);
    const auto watched = Park(3.2f);
    const auto mark = marked->GetOrAdd<VehicleAccidentBehavior>();
    mark->SetWillCauseAccident(true);
    // The vehicles stand 3.2 apart, so a distance of 4 sets off the braking at once. The collision
    // distance is raised separately below, which keeps the two stages apart.
    mark->emergencyBrakeDistance = 4;
    Step(0.05);
    EXPECT_TRUE(marked->bypassCheckpoint && watched->bypassCheckpoint);
    EXPECT_FLOAT_EQ(marked->maxSpeed, 0.5f);
    EXPECT_TRUE(Sites().empty());

    mark->collisionDistance = 4;
    Step(0.15);
    ASSERT_EQ(Sites().size(), 1U);
    EXPECT_EQ(Sites()[0]->Vehicles(), (std::vector{marked, watched}));
}

TEST_F(Accident, ACollisionTooFarUpIsAPushFromWhichOnlyThePushedVehicleRecovers) {
    StartQuietMatch();
    // Moves the camera along, so that the pair is too far up by its height and not by being out of
    // the picture.
    Camera::Main()->Object().SetPosition({0, 8});
    const auto marked = Park(8);
    const auto watched = Park(11.2f);
    watched->maxSpeed = 0.6f;
    const auto mark = marked->GetOrAdd<VehicleAccidentBehavior>();
    mark->SetWillCauseAccident(true);
    mark->collisionDistance = 4;
    Step(1);
    // The mark is spent although no site came of it.
    EXPECT_TRUE(mark->HasTriggeredAccident() && Sites().empty());
    EXPECT_FLOAT_EQ(watched->maxSpeed, 0.2f);

    // The exact comparison holds because the pushed vehicle gets its earlier maximum back. The
    // marked one stays at its braked speed.
    ASSERT_TRUE(StepUntil([&] { return watched->maxSpeed == 0.6f; }, 10));
    EXPECT_FLOAT_EQ(marked->maxSpeed, 0.5f);
    EXPECT_TRUE(marked->bypassCheckpoint && watched->bypassCheckpoint);
}

TEST_F(Accident, WrecksDriveOnWhenTheirTruckVanishesWhileHooking) {
    StartQuietMatch();
    CrashAtLine();
    HoldButton();
    ASSERT_TRUE(StepUntil([] { return Find<TowTruckController>()->IsHooking(); }, 6));
    // Removes the truck halfway through its work; the wrecks must not stay behind waiting for it.
    Find<TowTruckController>()->Object().Destroy();
    EXPECT_TRUE(RoadClears());
    EXPECT_EQ(Reputation(), 20);
}

TEST_F(Accident, AMissingTemplateIsAnErrorAndTheVehiclesDriveOn) {
    StartQuietMatch();
    // The site can still be created and the hold completed, so it is the missing truck that has to
    // be handled.
    AccidentManager::Instance()->towTruckPrefab = {};
    CrashAtLine();
    HoldButton();
    EXPECT_TRUE(RoadClears());
    EXPECT_FALSE(TakeLog(LogLevel::Error).empty());

    // Without a site template the crash itself comes to nothing, and the vehicles must still leave
    // the road.
    AccidentManager::Instance()->accidentPrefab = {};
    SpawnAndWaitAtLine();
    SpawnReckless();
    EXPECT_TRUE(RoadClears());
    EXPECT_FALSE(TakeLog(LogLevel::Error).empty());
}

TEST_F(Accident, TheSizzleIsSilentInAPauseAndNothingOutlivesTheMatch) {
    StartQuietMatch();
    CrashAtLine();
    HoldButton();
    Tap("PauseButton");
    EXPECT_FALSE(Sounds("smoke_sizzle"));
    Tap("ContinueButton");
    EXPECT_TRUE(Sounds("smoke_sizzle"));

    // Ends the match with a site open and a truck called, the state in which leftovers would reach
    // the next match.
    LoseReputation();
    Step(0.1);
    EXPECT_FALSE(Sounds("smoke_sizzle"));
    Tap("GameOverPanel/RestartButton");
    EXPECT_FALSE(Find<AccidentController>() || Find<TowTruckController>() || Sounds("smoke_sizzle"));
}

TEST_F(Accident, TheHoldVibratesOnlyIfThePlayerWantsIt) {
    options.runtime.device.isMobile = true;
    // A full hold gives eight pulses with the setting on and none with it off.
    for (const auto& [setting, pulses] : {std::pair{1, 8}, {0, 0}}) {
        Preset("vibration_enabled", setting);
        StartQuietMatch();
        CrashAtLine();
        HoldButton();
        EXPECT_EQ(Device().VibrationCount(), pulses);
        Quit();
    }
}

} // namespace Quillmere::Accidents
