/*
 * Plays short matches in which vehicles are spawned, brought to the line and judged, then reads
 * the outcome from the managers and the recorded events. The checkpoint cases follow the queue
 * from one vehicle to the next and replace the sheet with a bare panel. The reputation cases
 * report decisions and timeouts directly to the manager, starting from a full 20 points.
 */
#include "engine/ui/Ui.h"
#include "game/play/accidents/Collision.h"
#include "game/play/inspection/CheckpointManager.h"
#include "game/play/inspection/ModalManager.h"
#include "game/play/inspection/ReputationManager.h"
#include "support/MatchTest.h"

namespace Quillmere {
namespace {

using Checkpoint = Match;
using Standing = Match;

TEST_F(Checkpoint, TheQueuePassesOverVehiclesThatNeedNoDecision) {
    StartQuietMatch();
    const auto checkpoint = Find<CheckpointManager>();
    const auto first = SpawnAndWaitAtLine(kLeft);
    const auto judged = Spawn(kCentre);
    Step(0.5);
    const auto last = SpawnAndWaitAtLine(kRight);
    // This vehicle gets its verdict while another is at the head of the queue, so the current
    // vehicle must not change.
    Decide(judged, Verdict::Pass);
    EXPECT_EQ(checkpoint->CurrentVehicle(), first);

    Accidents::Collision::Wreck(*first);
    Step();
    EXPECT_EQ(checkpoint->CurrentVehicle(), last);
    CheckpointManager::DestroyVehicle(last);
    Step();
    EXPECT_FALSE(checkpoint->IsProcessingDecision());
    // Three vehicles give two events: the one judged out of turn never became the current vehicle.
    ASSERT_EQ(Events("checkpoint_decision_ui_shown").size(), 2U);
    EXPECT_EQ(Events("checkpoint_decision_ui_shown")[0]["surface"], Json("modal"));
}

TEST_F(Checkpoint, WithoutASheetThePanelJudgesAndCountsPassesTowardsTheStreak) {
    StartQuietMatch();
    // The sheet has to be gone before the new checkpoint manager is made, and its panel and
    // buttons are assigned before a vehicle arrives.
    Find<ModalManager>()->Destroy();
    Find<CheckpointManager>()->Destroy();
    const auto checkpoint = CreateObjectWith<CheckpointManager>();
    const auto panel = Ui::Group(FindObject("GameCanvas"), "DecisionPanel");
    checkpoint->decisionPanel = &panel.Object();
    checkpoint->approveButton = &Ui::Panel(panel, "Approve", Colors::kGreen).At({200, 0}).With<Button>().Object();
    checkpoint->denyButton = &Ui::Panel(panel, "Deny", Colors::kRed).At({-200, 0}).With<Button>().Object();

    SpawnAndWaitAtLine(kLeft);
    Tap("DecisionPanel/Approve");
    EXPECT_FALSE(IsShown("DecisionPanel/Approve"));
    const auto offender = SpawnAndWaitAtLine(kRight, TipoDenuncia::SaltarseSemaforo);
    Tap("DecisionPanel/Deny");

    EXPECT_TRUE(offender->hasCompletedCheckpoint);
    EXPECT_EQ(ReputationManager::Instance()->GetConsecutiveCorrectDecisions(), 2);
    EXPECT_EQ(Score(), 0);
    // One approval and one denial make 1 of 2, or 50 percent.
    EXPECT_EQ(checkpoint->GetApprovalRate(), 50);
    ASSERT_EQ(Events("traffic_light_violation_decision").size(), 1U);
    EXPECT_EQ(Events("traffic_light_violation_decision")[0]["action"], Json("deny"));
}

TEST_F(Standing, FiveReportsInARowWinAPointBackButNeverBeyondTheMaximum) {
    StartQuietMatch();
    const auto reputation = ReputationManager::Instance();
    Call("ReputationManager.Test5CorrectDecisions");
    EXPECT_EQ(Reputation(), 20);
    EXPECT_EQ(reputation->GetConsecutiveCorrectDecisionsForDisplay(), 5);

    // Four reports are one short of a streak. The penalty then costs a point and starts the count
    // afresh, so the next four still leave 19 and the fifth brings back 20.
    for (int i = 0; i < 4; ++i) reputation->ReportCorrectDecision();
    reputation->ApplyCongestionPenalty();
    for (int i = 0; i < 4; ++i) reputation->ReportCorrectDecision();
    EXPECT_EQ(Reputation(), 19);
    reputation->ReportCorrectDecision();
    EXPECT_EQ(Reputation(), 20);
    // The first streak counts too, although it was completed at 20 and could add no point.
    EXPECT_EQ(reputation->GetCompletedStreaksThisMatch(), 2);
}

TEST_F(Standing, AVehicleTimesOutOnceAndTheLastPointEndsTheMatch) {
    StartQuietMatch();
    const auto reputation = ReputationManager::Instance();
    const auto vehicle = Spawn();
    reputation->ReportVehicleTimeout(vehicle);
    // A second charge for the same vehicle would leave 20 - 2 - 18 = 0 and end the match before
    // the check below.
    reputation->ReportVehicleTimeout(vehicle);
    LoseReputation(18);
    EXPECT_FALSE(Controller().isGameOver);
    LoseReputation(2);
    EXPECT_TRUE(Controller().isGameOver);
    EXPECT_EQ(Reputation(), 0);
    EXPECT_EQ(reputation->GetReputationLossStats().timeouts, 1);
}

} // namespace
} // namespace Quillmere
