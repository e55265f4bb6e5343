/*
 * Takes vehicles from their spawn to the line and on to their release, timeout, crash or tow.
 * Position, state, reputation, logged events and popups show the outcome. A vehicle's handle turns
 * false once it has been removed, which is how the tests see that it has left the road.
 */
#include "engine/physics/Collider.h"
#include "game/play/accidents/Collision.h"
#include "game/play/spawning/VehicleSpawner.h"
#include "game/play/vehicles/TimeoutPopup.h"
#include "game/play/vehicles/VehiclePrefabCatalog.h"
#include "support/MatchTest.h"

namespace Quillmere {
namespace {

using State = VehicleController::VehicleState;

class Driving : public Match {
protected:
    // Vehicles drive towards smaller y, so min.y is the front edge and max.y the rear.
    static Rect BoundsOf(Ref<VehicleController> vehicle) { return vehicle->Get<Collider>()->Bounds(); }
    static int Popups() { return Count(FindAll<TimeoutPopup>()); }
};

TEST_F(Driving, EveryShippedVehicleStopsAtTheLineAndLeavesWhenReleased) {
    StartQuietMatch();
    const auto spawner = Find<VehicleSpawner>();
    // One vehicle at a time: the next is spawned only after the last has gone, so none is held up
    // by another.
    for (const Template& prefab : Find<VehiclePrefabCatalog>()->GetPrefabs()) {
        const auto vehicle =
            spawner->SpawnVehicleInLane(prefab, spawner->laneManager->lanes[kLeft], VehicleSpawner::Accidents::Never)
                ->Get<VehicleController>();
        Step(6.5);
        EXPECT_EQ(vehicle->currentState, State::InCheckpoint) << prefab.Name();
        EXPECT_NEAR(BoundsOf(vehicle).min.y, -5.85f, 0.5f) << prefab.Name();
        vehicle->ResumeFromCheckpoint();
        EXPECT_TRUE(StepUntil([&] { return !vehicle; }, 6)) << prefab.Name();
    }
    EXPECT_TRUE(Events("checkpoint_forced_entry_after_pass").empty());
    EXPECT_EQ(Reputation(), 20);
}

TEST_F(Driving, AQueueKeepsItsGapsAndMovesUp) {
    StartQuietMatch("Zen");
    Controller().ResumeGame();
    std::vector<Ref<VehicleController>> queue;
    for (int i = 0; i < 4; ++i) {
        queue.push_back(Spawn());
        Step(1.5);
    }
    while (!queue.empty()) {
        // Gives the whole queue time to move up and come to rest after each release.
        Step(8);
        EXPECT_EQ(queue.front()->currentState, State::InCheckpoint);
        for (std::size_t i = 1; i < queue.size(); ++i) {
            EXPECT_LT(queue[i]->currentSpeed, 0.05f);
            // The distance from a vehicle's front to the rear of the one ahead must lie between
            // 0.3 and 1.7.
            EXPECT_NEAR(BoundsOf(queue[i]).min.y - BoundsOf(queue[i - 1]).max.y, 1, 0.7f);
        }
        queue.front()->ResumeFromCheckpoint();
        queue.erase(queue.begin());
    }
    EXPECT_EQ(Reputation(), 20);
}

TEST_F(Driving, AVehicleTooLongToStopIsHeldPastTheLine) {
    StartQuietMatch();
    const auto giant = Spawn();
    // Stretching the collider after the spawn pushes the front so far ahead that no braking
    // distance is left.
    giant->Get<BoxCollider>()->size.y = 4.5f * 5.12f;
    ASSERT_TRUE(StepUntil([&] { return giant->isInCheckpoint; }));
    EXPECT_LT(BoundsOf(giant).min.y, -6.2f);
    EXPECT_EQ(Events("checkpoint_forced_entry_after_pass").size(), 1U);
}

TEST_F(Driving, EachTimeoutCostsAPointClosesItsSheetAndLeavesAPopupUntilTheRestart) {
    StartQuietMatch();
    Spawn(kLeft);
    TapOn(SpawnAndWaitAtLine(kRight));
    ASSERT_TRUE(IsShown("ContentPanel"));
    // Both waits run out within 16 s, so two timeouts take the reputation from 20 to 18, one of
    // them with its sheet open.
    Step(16);
    EXPECT_EQ(Reputation(), 18);
    EXPECT_FALSE(IsShown("ContentPanel"));
    EXPECT_EQ(Popups(), 2);
    Tap("ModalPopup/CloseButton");
    EXPECT_EQ(Popups(), 1);
    Controller().RestartGame();
    EXPECT_EQ(Popups(), 0);
}

TEST_F(Driving, TheLastTimeoutLaysNoPopupOverTheGameOverScreen) {
    StartQuietMatch();
    // Leaves 2 of the 20 points, so the second timeout ends the game. The popup of the first must
    // be gone by then as well.
    LoseReputation(18);
    Spawn(kLeft);
    Spawn(kRight);
    ASSERT_TRUE(StepUntil([] { return Controller().isGameOver; }));
    EXPECT_EQ(Popups(), 0);
}

TEST_F(Driving, ACrashedVehicleNeverTimesOutAndATowedOneIsRemoved) {
    StartQuietMatch();
    const auto vehicle = Spawn();
    // Too early to count, as the vehicle isn't in view yet; the same call takes effect at the
    // line.
    Accidents::Collision::Wreck(*vehicle);
    EXPECT_FALSE(vehicle->IsInAccidentState()) << "Nothing crashes out of sight";
    ASSERT_TRUE(StepUntil([&] { return vehicle->isInCheckpoint; }));
    Accidents::Collision::Wreck(*vehicle);
    // Longer than the wait at the line, so a timer still running would have cost a point.
    Step(20);
    EXPECT_EQ(Reputation(), 20);
    vehicle->StartTowTruckMovement(3);
    EXPECT_TRUE(StepUntil([&] { return !vehicle; }, 5));
}

} // namespace
} // namespace Quillmere
