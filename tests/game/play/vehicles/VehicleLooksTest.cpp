/*
 * Checks what the player sees of a vehicle: its lamps, its smoke and the countdown above it. Lamps
 * are tested both as switches and as pixels of a drawn frame, since a lamp may be active and still
 * leave the road dark. The countdown is followed through waiting, pause, timeout and release, with
 * the vehicle's own timer as the measure.
 */
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/play/vehicles/HumoParticulas.h"
#include "game/play/vehicles/VehicleLightsController.h"
#include "game/play/vehicles/VehicleTimer.h"
#include "game/play/vehicles/VehicleTimerManager.h"
#include "support/MatchTest.h"

namespace Quillmere {

namespace {

using VehicleLooks = Match;

/// What the last frame shows at a point of the world.
Color SeenAt(Vec2 world) {
    // Reads a frame that has already been drawn, so a test must draw after its last change.
    return Local<Renderer>().PixelAt(Camera::Main()->WorldToScreen(world));
}

// The plain mean of the channels, used for the white light of the front lamps.
float Brightness(Color seen) {
    return (seen.r + seen.g + seen.b) / 3;
}

/// How much redder than grey.
float Redness(Color seen) {
    // Grey and white give 0 because the channels cancel out, while pure red gives 1. A brighter
    // but colourless road therefore doesn't pass for a rear light.
    return seen.r - (seen.g + seen.b) / 2;
}

} // namespace

TEST_F(VehicleLooks, LampsShineFromDuskUntilDawnButForTheBurntOutOne) {
    StartQuietMatch();
    const auto vehicle = SceneObject::Create("Car");
    const VehicleLightsController::Lights lamps{SceneObject::Create("Left", vehicle),
                                                SceneObject::Create("Right", vehicle), nullptr};
    const auto lights = vehicle->Add<VehicleLightsController>();
    lights->frontLights = lamps;
    // Forces the second lamp off for good, so litAt can check at every hour that it stays dark.
    lights->forcedFrontOffIndex = 1;
    // The step lets the controller take in the new hour before the lamps are read.
    const auto litAt = [&](int hour, int minute) {
        SetClock(hour, minute);
        Step();
        EXPECT_FALSE(lamps[1]->IsActive());
        return lamps[0]->IsActive();
    };
    // The pairs sit one minute either side of each switch: off at 6:00 and on at 19:00.
    EXPECT_TRUE(litAt(5, 59));
    EXPECT_FALSE(litAt(6, 0));
    EXPECT_FALSE(litAt(18, 59));
    EXPECT_TRUE(litAt(19, 0));
    // Without dusk the lamps wait for full night, which moves the switch from 19:00 to 21:00.
    lights->enableAtDusk = false;
    EXPECT_FALSE(litAt(20, 59));
    EXPECT_TRUE(litAt(21, 0));
}

TEST_F(VehicleLooks, AtNightABurntOutLampFrontOrRearLeavesItsPatchOfRoadDark) {
    // There the body has ended and only the lamp's light falls on the road.
    constexpr float kOnTheRoad = 0.45f; // world units from the lamp, away from the vehicle
    // The least difference that counts as visible, so slight variations in the road don't decide
    // the test.
    constexpr float kPlainDifference = 0.2f;
    struct Case {
        bool rear;
        float (*measure)(Color);
    };
    // Each end gets the measure that suits the colour of its light.
    for (const auto [rear, measure] : {Case{false, Brightness}, Case{true, Redness}}) {
        SCOPED_TRACE(rear ? "rear" : "front");
        StartQuietMatch();
        SetClock(22);
        const auto vehicle = Spawn();
        const auto lights = vehicle->Get<VehicleLightsController>();
        (rear ? lights->forcedRearOffIndex : lights->forcedFrontOffIndex) = 0;
        // Waits until the vehicle has driven far enough down to be in view.
        ASSERT_TRUE(StepUntil([&] { return vehicle->Position().y < 2; }));
        // Pausing keeps the vehicle in place, so the positions used below match the drawn frame.
        Controller().PauseGame();
        Step();
        driver->Draw();

        const auto& lamps = rear ? lights->rearLights : lights->frontLights;
        const auto onTheRoadBeyond = [&](const Ref<SceneObject>& lamp) {
            // Points from the vehicle's centre towards the lamp's end, upwards for a lamp above
            // the centre and downwards for one below.
            const float away = lamp->Position().y > vehicle->Position().y ? 1 : -1;
            return measure(SeenAt(lamp->Position() + Vec2{0, away * kOnTheRoad}));
        };
        // Lamp 0 is the burnt-out one. Comparing it with its neighbour in the same frame cancels
        // out the hour and the road's own colour.
        EXPECT_GT(onTheRoadBeyond(lamps[1]), onTheRoadBeyond(lamps[0]) + kPlainDifference);
        Quit();
    }
}

TEST_F(VehicleLooks, SmokeRisesBehindTheVehicleAndGoesWithItsComponent) {
    StartQuietMatch();
    const auto vehicle = SpawnAndWaitAtLine(kCentre, TipoDenuncia::Humos);
    const auto body = vehicle->Get<SpriteRenderer>();
    const auto plume = vehicle->Get<HumoParticulas>()->SistemaHumo();
    EXPECT_GT(plume->ParticleCount(), 10);
    // The rear is the upper edge, as vehicles drive downwards.
    EXPECT_NEAR(plume->Position().y, body->Bounds().max.y, 0.15f);
    // A lower order is drawn earlier, so the body covers the smoke.
    EXPECT_LT(plume->sortingOrder, body->sortingOrder);

    vehicle->Get<HumoParticulas>()->Destroy();
    // The plume is an object of its own and must go at once with the component, without waiting
    // for a frame.
    EXPECT_FALSE(plume);
}

TEST_F(VehicleLooks, TheCountdownReddensFreezesInAPauseAndPulsesOut) {
    StartQuietMatch();
    const auto vehicle = SpawnAndWaitAtLine();
    // Keeps the label itself, so that it can still be examined once it is hidden and after the
    // vehicle has gone.
    const auto label = Driver::Locate("TimerMain").value().object->Get<Text>();
    EXPECT_EQ(label->color, Colors::kWhite);

    ASSERT_TRUE(StepUntil([&] { return vehicle->RemainingWait() < 0.9f; }));
    Controller().PauseGame();
    Step(5);
    // Five seconds would have used up the wait of 0.9 s if the pause didn't hold it. The tolerance
    // allows for the single decimal and the last frame.
    EXPECT_NEAR(ParseReal(label->GetText()).value(), 0.9, 0.11);
    EXPECT_EQ(label->color, Colors::kRed);

    Controller().ResumeGame();
    ASSERT_TRUE(StepUntil([&] { return !vehicle->isInCheckpoint; }));
    Step(0.1);
    EXPECT_EQ(TextOf("TimerMain"), "0.0");
    // The pulse enlarges the label's parent, not the label.
    EXPECT_GT(label->Object().Parent()->localScale.x, 1);
    Step(0.2);
    EXPECT_FALSE(IsShown("TimerMain"));
    ASSERT_TRUE(StepUntil([&] { return !vehicle; }));
    EXPECT_FALSE(label);
}

TEST_F(VehicleLooks, TheCountdownCanShowWholeSecondsAndGoesAtARelease) {
    StartQuietMatch();
    Find<VehicleTimerManager>()->showDecimal = false;
    const auto vehicle = SpawnAndWaitAtLine();
    ASSERT_TRUE(StepUntil([&] { return vehicle->RemainingWait() < 2.3f; }));
    // Whole seconds are rounded up: just under 2.3 s reads 3, so 0 doesn't appear while time is
    // left.
    EXPECT_EQ(TextOf("TimerMain"), "3");
    Decide(vehicle, Verdict::Pass);
    Step();
    EXPECT_FALSE(IsShown("TimerMain"));
}

TEST_F(VehicleLooks, NoRushShowsNoCountdown) {
    Preset("ZenFirstTimeSeen", 1);
    StartQuietMatch("Zen");
    SpawnAndWaitAtLine();
    // The vehicle is at the line, where the default mode shows its countdown, so the mode alone
    // accounts for the missing label.
    EXPECT_FALSE(IsShown("TimerMain"));
}

} // namespace Quillmere
