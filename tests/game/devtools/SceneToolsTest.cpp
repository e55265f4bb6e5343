/*
 * Checks the tools that equip a bare scene with templates and traffic, draw placeholder vehicles,
 * and clear the road for filming. The video mode is a toggle, so a test calls it once to hide
 * interface and lights and again to bring them back, then compares with what was there before or
 * plays on. Waiting goes through StepUntil, which runs the game until a condition holds or gives
 * up.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "game/devtools/capture/VideoModeBootstrap.h"
#include "game/devtools/scene/AutoScaleToCollider.h"
#include "game/devtools/scene/TempSpriteGenerator.h"
#include "game/foundation/SceneNames.h"
#include "game/foundation/leaderboard/LeaderboardManager.h"
#include "game/play/spawning/VehicleSpawner.h"
#include "game/play/traffic/lights/TrafficLightManager.h"
#include "game/play/vehicles/VehicleLightsController.h"
#include "game/play/vehicles/VehiclePrefabCatalog.h"
#include "game/play/vehicles/papers/VehicleData.h"
#include "support/MatchTest.h"

namespace Quillmere {
namespace {

using SceneTools = Match;

TEST_F(SceneTools, ABareSceneEquipsItselfAndRunsTraffic) {
    Start("Development");
    ASSERT_EQ(Find<VehiclePrefabCatalog>()->Count(), 6);
    EXPECT_FALSE(Find<VehicleController>()) << "the templates stay off the road";
    EXPECT_FALSE(Find<TempSpriteGenerator>());

    Ref<VehicleController> waiting;
    ASSERT_TRUE(StepUntil([&] {
        waiting = FindIf<VehicleController>([](auto& vehicle) { return vehicle.isInCheckpoint && vehicle.isStopped; });
        return static_cast<bool>(waiting);
    }));
    // The template's number ends the vehicle's name, and the brand on its papers must carry the
    // same one.
    const char number = waiting->Name().back();
    EXPECT_EQ(waiting->Get<VehicleData>()->vehicleBrand, fmt::format("Marca_{}", number));
    EXPECT_TRUE(waiting->Get<SpriteRenderer>()->sprite);

    // The reference turns false once its object is destroyed, which is how the removal is noticed.
    EXPECT_TRUE(StepUntil([&] { return !waiting; })) << "it drives off and is removed";
    EXPECT_GT(Find<VehicleSpawner>()->totalVehiclesSpawned, 3);
}

TEST_F(SceneTools, AnEquippedSceneIsLeftAsItIs) {
    StartQuietMatch();
    const auto templates = Find<VehiclePrefabCatalog>()->vehiclePrefabs;
    const auto objects = AllObjects().size();
    Call("SceneSetup.SetupScene");
    EXPECT_EQ(AllObjects().size(), objects + 1) << "only the tool's own object";
    EXPECT_TRUE(Find<VehicleSpawner>()->prefabCatalog->vehiclePrefabs == templates);
}

TEST_F(SceneTools, APlaceholderIsACentredBarThatFitsInsideItsBoxUntilItIsScaledToCoverIt) {
    Start();
    const auto vehicle = CreateObjectWith<TempSpriteGenerator>()->CreateVehiclePrefab(7);
    const Texture& picture = *vehicle->Get<SpriteRenderer>()->sprite.GetTexture();
    // The bar fills columns 16 to 47, so 32 of 64, over the full height, and leaves 16 clear
    // columns on either side.
    EXPECT_EQ(picture.PixelAt(15, 0), Colors::kClear);
    EXPECT_EQ(picture.PixelAt(16, 0), Colors::kBlue);
    EXPECT_EQ(picture.PixelAt(47, 63), Colors::kBlue);
    EXPECT_EQ(picture.PixelAt(48, 63), Colors::kClear);
    EXPECT_FLOAT_EQ(vehicle->localScale.y, 1.5625f);

    vehicle->Add<AutoScaleToCollider>();
    // The new component does its scaling in a frame. The 3.125 across is then twice the 1.5625
    // asserted above for the height.
    Step();
    EXPECT_FLOAT_EQ(vehicle->localScale.x, 3.125f);
}

class CaptureMode : public Match {
protected:
    // Paths rather than references are collected, so that two moments can be compared by value,
    // order included.
    static std::vector<std::string> ShownElements() {
        std::vector<std::string> paths;
        for (const ElementReport& element : Interface().Report()) paths.push_back(element.object->Path());
        return paths;
    }

    static int ShownLightHousings() {
        int count = 0;
        // A renderer may have no sprite, so that is tested before its name is read.
        ForEach<SpriteRenderer>([&](auto& part) { count += part.sprite && part.sprite.Name() == "lights/housing"; });
        return count;
    }

    // Waits for the centre light to turn red and returns false if it has not within the limit.
    // That false serves as proof that the lights stand still.
    bool LightsCycle() {
        return StepUntil([] { return TrafficLightManager::StateOf(kCentre) == TrafficLightManager::TLState::Red; }, 30);
    }
};

TEST_F(CaptureMode, GivesACleanRoadAndComesBack) {
    StartQuietMatch();
    // The scene gets time to settle before its elements are noted, as the same list must return at
    // the end.
    Step(1);
    const auto usualElements = ShownElements();

    Call("VideoModeManager.ToggleVideoMode");
    EXPECT_FALSE(LightsCycle());
    EXPECT_THAT(ShownElements(), testing::IsEmpty());
    EXPECT_EQ(ShownLightHousings(), 0);
    EXPECT_TRUE(FindObject("CheckpointArch"));
    EXPECT_TRUE(FindObject("Asphalt"));

    Call("VideoModeManager.ToggleVideoMode");
    Step(1);
    EXPECT_EQ(ShownElements(), usualElements);
    EXPECT_EQ(ShownLightHousings(), 3);
    EXPECT_TRUE(LightsCycle());
    // Playing on shows that vehicles, lights and scoring work again, and not just that they are
    // visible.
    Decide(SpawnAndWaitAtLine(), Verdict::Pass);
    EXPECT_GT(Score(), 0);
}

TEST_F(CaptureMode, TheHudCatchesUpWithAMatchThatWasLostMeanwhile) {
    StartQuietMatch();
    Call("VideoModeManager.ToggleVideoMode");
    LoseReputation();
    Step();
    Call("VideoModeManager.ToggleVideoMode");
    Step();
    // The reputation fell while the display was away, so the text must be brought up to date on
    // its return.
    EXPECT_EQ(TextOf("ReputationBarText"), "0/20");
    EXPECT_TRUE(IsShown("GameOverOverlay"));
}

TEST_F(CaptureMode, AMatchLostMeanwhileSendsItsScoreOnceWhenTheHudComesBack) {
    StartQuietMatch();
    // A vehicle judged before the loss gives a score above zero, so the entry read below cannot
    // pass by being empty.
    Decide(SpawnAndWaitAtLine(), Verdict::Pass);
    Call("VideoModeManager.ToggleVideoMode");
    LoseReputation();
    Step();
    // Together with the first call this makes four toggles, so the mode ends switched off and the
    // display has come back twice. A score sent on every return would show up as two events.
    for (int toggle = 0; toggle < 3; ++toggle) Call("VideoModeManager.ToggleVideoMode"); // back, away, back
    Step();

    auto entry = LeaderboardManager::Instance()->GetMyEntryAsync();
    // The entry arrives over several frames, so its result is read only once the task is done.
    ASSERT_TRUE(StepUntil([&] { return entry.IsDone(); }));
    ASSERT_TRUE(entry.Result());
    EXPECT_EQ(entry.Result()->score, Score());
    EXPECT_GT(Score(), 0);
    EXPECT_EQ(Events("leaderboard_submit_score").size(), 1U);
}

TEST_F(CaptureMode, StartsWithItsBootstrapAndEndsWithTheScene) {
    StartQuietMatch();
    // The reference comes back empty because the bootstrap is already gone when its creation
    // returns; the mode it started remains.
    EXPECT_FALSE(CreateObjectWith<VideoModeBootstrap>());
    Step();
    EXPECT_FALSE(IsShown("PauseButton"));
    EXPECT_FALSE(Spawn()->Get<VehicleLightsController>()->ShouldLightsBeOn()) << "it is still day";

    // No toggle is called here: loading the scene alone must end the mode and set the lights going
    // again.
    Scenes().Load(kGameplayScene);
    Step(1);
    EXPECT_TRUE(IsShown("PauseButton"));
    EXPECT_TRUE(LightsCycle());
}

} // namespace
} // namespace Quillmere
