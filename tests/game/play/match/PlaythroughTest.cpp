/*
 * Lets a scripted player run whole matches by tapping, first through defeat, restart and pause,
 * then as a long run repeated over several seeds. The long run checks at each move that no two
 * vehicles overlap, and at the end that no vehicle ran out of time.
 */
#include "drive/ScriptedPlayer.h"
#include "engine/physics/Collider.h"
#include "game/play/accidents/VehicleAccidentBehavior.h"
#include "support/LongRun.h"
#include "support/MatchTest.h"

namespace Quillmere {

namespace {

bool AnyVehiclesTouch() {
    return static_cast<bool>(FindIf<VehicleController>([](VehicleController& a) {
        const Rect bounds = a.Get<Collider>()->Bounds();
        return static_cast<bool>(FindIf<VehicleController>([&](VehicleController& b) {
            // Comparing the ids leaves out a vehicle paired with itself and tests each pair in one
            // direction only.
            return a.Id() < b.Id() && !bounds.Intersection(b.Get<Collider>()->Bounds()).IsEmpty();
        }));
    }));
}

class Endurance : public Match, public testing::WithParamInterface<int> {};

} // namespace

TEST_F(Match, TapsAloneLeadToGameOverANewMatchAPauseAndBack) {
    StartMatch();
    ScriptedPlayer player(*driver);
    player.Play(40);
    const int earned = Score();
    ASSERT_GT(earned, 0);

    // From here the player decides wrongly, which must use up the reputation within the 600
    // seconds.
    player.decidesRightly = false;
    player.Play(600);
    ASSERT_TRUE(IsShown("GameOverOverlay"));
    EXPECT_EQ(Reputation(), 0);
    EXPECT_EQ(TextOf("GameOverScore"), fmt::format("Final Score: {}", Score()));

    Tap("GameOverPanel/RestartButton");
    EXPECT_FALSE(IsShown("GameOverOverlay"));
    EXPECT_EQ(Reputation(), 20);
    EXPECT_EQ(Score(), 0);

    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Find<VehicleController>()); }));
    // Lets the new vehicle drive a little, so that the pause catches it on its way and an
    // unchanged position means something.
    Step(0.5);
    const auto vehicle = Find<VehicleController>();
    Tap("PauseButton");
    const Vec2 pausedAt = vehicle->Position();
    Step(20);
    EXPECT_EQ(vehicle->Position(), pausedAt);

    Tap("ContinueButton");
    player.decidesRightly = true;
    player.Play(30);
    EXPECT_GT(Score(), 0);
}

TEST_P(Endurance, AnAttentivePlayerLosesNoVehicleAndNoneTouch) {
    // The seed must be set before the match starts, as it is one of the options the game is
    // started with.
    options.runtime.seed = GetParam();
    StartMatch();
    ScriptedPlayer player(*driver);
    int touches = 0;
    player.beforeMove = [&] {
        // Takes back planned accidents before each move, so any overlap counted below comes from
        // ordinary driving. A move with several overlapping pairs still adds one.
        ForEach<Accidents::VehicleAccidentBehavior>([](auto& mark) { mark.SetWillCauseAccident(false); });
        touches += AnyVehiclesTouch() ? 1 : 0;
    };
    const int minutes = ShortOrLong(2, 10);
    player.Play(minutes * 60);

    EXPECT_FALSE(Controller().isGameOver);
    EXPECT_EQ(Events("checkpoint_timer_timeout").size(), 0U);
    EXPECT_EQ(touches, 0);
    // The bound grows with the length: more than 16 decisions in two minutes, more than 80 in ten.
    EXPECT_GT(player.Decisions(), minutes * 8);
    RecordProperty("decisions", player.Decisions());
}

// The end of the range is excluded, so the seeds run from 1 to 20.
INSTANTIATE_TEST_SUITE_P(Seeds, Endurance, testing::Range(1, 21));

} // namespace Quillmere
