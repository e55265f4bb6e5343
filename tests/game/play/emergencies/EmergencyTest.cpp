/*
 * Checks what emergency vehicles earn, cost and display, along three routes: the countdown that
 * comes with an ambulance, a VehicleSpecialTimer put on a single vehicle, and the overlay with its
 * own labels. The typical test holds a car at the line, sends an ambulance and steps until the
 * success or timeout event arrives. It then compares the event with score, reputation and the
 * texts on screen. Popups are read a moment after the event, since they need some frames to
 * appear.
 */
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "game/play/emergencies/EmergencyTimerManager.h"
#include "game/play/emergencies/VehicleSpecialSirenController.h"
#include "game/play/emergencies/VehicleSpecialTimer.h"
#include "game/play/emergencies/overlay/SpecialTimerManager.h"
#include "game/play/emergencies/overlay/SpecialTimerUI.h"
#include "game/play/vehicles/papers/VehicleData.h"
#include "support/MatchTest.h"

namespace Quillmere {

namespace {

class Emergency : public Match {
protected:
    static Ref<Text> CountdownOf(Ref<VehicleController> vehicle) {
        return vehicle->Object().FindChild("EmergencyTimer/TimerText")->Get<Text>();
    }

    static Ref<SpecialTimerManager> AddOverlay() {
        const auto overlay = CreateObjectWith<SpecialTimerManager>("Overlay", FindObject("GameCanvas"));
        overlay->timerUIPrefab = Template::Load("Emergencies/TimerLabel");
        return overlay;
    }

    // Events recorded earlier count too, so this returns at once if one of that name has already
    // happened.
    bool StepUntilEvent(std::string_view name) {
        return StepUntil([&] { return !Events(name).empty(); });
    }
};

} // namespace

TEST_F(Emergency, ClearingItsWayEarnsThePointsThatThePopupNames) {
    StartQuietMatch();
    const auto car = SpawnAndWaitAtLine();
    const auto ambulance = SendAmbulance();
    Step(4);
    Decide(car, Verdict::Pass);
    // Read after the decision, so that the difference further down is the emergency reward alone
    // and not the points for passing the car.
    const int before = Score();
    ASSERT_TRUE(StepUntilEvent("emergency_vehicle_success"));

    Step(0.3);
    const float left = *Events("emergency_vehicle_success")[0]["time_remaining"].AsFloat();
    // Four points for each second left on top of a fixed 15: with 2.5 seconds left that makes 25.
    const int reward = RoundToInt(left * 4 + 15);
    EXPECT_GT(left, 0);
    EXPECT_EQ(Score(), before + reward);
    EXPECT_TRUE(ShowsText(fmt::format("+{}", reward)));
    EXPECT_FALSE(CountdownOf(ambulance)->IsRunning());
    EXPECT_EQ(Reputation(), 20);
}

TEST_F(Emergency, AnExpiryCostsOnePointWhateverIsConfiguredAndEarnsNothingLater) {
    Configure({{"specials.penalty", 3}});
    StartQuietMatch();
    const auto car = SpawnAndWaitAtLine();
    const auto ambulance = SendAmbulance();
    // The car gets a long wait of its own, so that the point lost below can only come from the
    // ambulance.
    car->ForceRestartCheckpointTimer(100);
    ASSERT_TRUE(StepUntilEvent("emergency_vehicle_timeout"));
    EXPECT_EQ(Reputation(), 19);
    Step(0.3);
    EXPECT_EQ(TextOf("TopMainText"), "EMERGENCY MISSED");
    EXPECT_EQ(TextOf("TopRepLossValue"), "-1");
    EXPECT_EQ(CountdownOf(ambulance)->GetText(), "0.0");
    EXPECT_EQ(CountdownOf(ambulance)->color, Colors::kRed);

    Decide(car, Verdict::Pass);
    // The reference turns empty once the ambulance has left and its object is gone, which gives a
    // late success every chance to show up.
    ASSERT_TRUE(StepUntil([&] { return !ambulance; }));
    EXPECT_TRUE(Events("emergency_vehicle_success").empty());
    EXPECT_EQ(Reputation(), 19);
}

TEST_F(Emergency, AnExpiryWithoutTimersCostsNothingAndSaysSo) {
    Configure({{"specials.no_rush_enabled", 1}});
    Preset("ZenFirstTimeSeen", 1);
    StartQuietMatch("Zen");
    SpawnAndWaitAtLine(); // and it waits there, without a timer
    SendAmbulance();
    ASSERT_TRUE(StepUntilEvent("emergency_vehicle_timeout"));
    Step(0.3);
    EXPECT_EQ(Reputation(), 20);
    EXPECT_EQ(TextOf("TopMainText"), "EMERGENCY MISSED");
    // The headline is the same as for an expiry that costs a point; only the loss value stays
    // empty.
    EXPECT_EQ(TextOf("TopRepLossValue"), "");
}

TEST_F(Emergency, TheCountdownKeepsGameTimeAndGoesQuietlyWithItsVehicle) {
    StartQuietMatch();
    const auto ambulance = SendAmbulance();
    EXPECT_EQ(CountdownOf(ambulance)->GetText(), "8.0");
    Step(1);
    Tap("PauseButton");
    Step(20);
    // One second ran before the pause and the 20 paused ones do not count, so 8 - 1 = 7 remain.
    EXPECT_NEAR(*ParseReal(CountdownOf(ambulance)->GetText()), 7, 0.2);

    Tap("ContinueButton");
    ambulance->Object().Destroy();
    // Longer than the seven seconds that were left, so a timer that outlived its vehicle would
    // have expired by now and cost a point.
    Step(10);
    EXPECT_EQ(EmergencyTimerManager::Instance()->GetStats(), std::pair(0, 0));
    EXPECT_EQ(Reputation(), 20);
}

TEST_F(Emergency, ARegisteredVehicleThatStopsAtTheLineIsLetThrough) {
    StartQuietMatch();
    const auto car = SpawnAndWaitAtLine();
    EmergencyTimerManager::Instance()->RegisterTimer(car, nullptr, 10);
    Step(0.1);
    EXPECT_TRUE(car->hasCompletedCheckpoint);
    EXPECT_EQ(Score(), 40);
    EXPECT_EQ(Events("special_autopass").size(), 1U);
}

TEST_F(Emergency, TheSirenSpinsOnDutyOutlastsAnExpiryAndReportsOnce) {
    StartQuietMatch();
    const auto ambulance = SendAmbulance();
    const auto siren = ambulance->Get<VehicleSpecialSirenController>();
    const auto light = ambulance->Get<VehicleData>()->sirenLights.at(0);
    const float angle = light->localRotation;
    Step(0.25);
    // The speed is per second, so a quarter of a second turns the light by a quarter of it.
    EXPECT_NEAR(light->localRotation - angle, siren->rotationSpeed / 4, 4);

    // The expiry comes first and settles the result as a fail; entering the checkpoint afterwards
    // must not add a second event.
    siren->OnSpecialTimerExpired();
    siren->OnEnteredCheckpoint();
    EXPECT_TRUE(light->IsActive());
    ASSERT_EQ(Events("special_autopass").size(), 1U);
    EXPECT_EQ(Events("special_autopass")[0]["result"], Json("fail"));

    siren->TryAutoEnableSiren();
    siren->StartSiren();
    EXPECT_FALSE(light->IsActive());
}

TEST_F(Emergency, AVehiclesOwnTimerHasOneOutcome) {
    Configure({{"specials.penalty", 3}});
    StartQuietMatch();
    const auto car = Spawn();
    const auto timer = car->GetOrAdd<VehicleSpecialTimer>();
    timer->Initialize(car, nullptr, 1);
    Step(1.1);
    // The one-second timer has already run out, so this late pass must neither score nor raise
    // another event.
    timer->OnSuccessfulPass();

    ASSERT_EQ(Events("emergency_vehicle_timeout").size(), 1U);
    // The event carries the configured 3, while the reputation drops by just one point, from 20 to
    // 19.
    EXPECT_EQ(Events("emergency_vehicle_timeout")[0]["penalty_applied"], Json(3));
    EXPECT_EQ(Reputation(), 19);
    EXPECT_EQ(Score(), 0);
}

TEST_F(Emergency, TheOverlayPassesAWaitingVehicleAndForgetsOneThatIsGone) {
    StartQuietMatch();
    const auto overlay = AddOverlay();
    const auto waiting = Spawn(kLeft);
    const auto vanishing = Spawn(kRight);
    overlay->RegisterSpecialVehicle(waiting, 1);
    overlay->RegisterSpecialVehicle(vanishing, 1);
    // Both timers are over by now, yet their labels remain at zero. One goes with its destroyed
    // vehicle, the other when the waiting vehicle is passed.
    Step(1.5);
    EXPECT_EQ(TextOf("SpecialTimerLabel"), "0.0s");

    vanishing->Object().Destroy();
    Step();
    EXPECT_EQ(FindAll<SpecialTimerUI>().size(), 1U);

    ASSERT_TRUE(StepUntil([&] { return waiting->hasCompletedCheckpoint; }, 5));
    EXPECT_EQ(Score(), 10);
    EXPECT_FALSE(Find<SpecialTimerUI>());
}

} // namespace Quillmere
