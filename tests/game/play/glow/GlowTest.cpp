/*
 * Checks the glow of vehicles and of the checkpoint arch through the material on their sprite
 * renderers. No material means no glow; otherwise the shader's fade progress, intensity and colour
 * tell how it looks. The quiet match starts in the fixture's constructor, so a test can spawn
 * vehicles or change the reputation right away.
 */
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/glow/CheckpointArchGlowController.h"
#include "game/play/glow/GlowManager.h"
#include "game/play/glow/GlowTheme.h"
#include "game/play/glow/VehicleGlowController.h"
#include "game/play/inspection/ReputationManager.h"
#include "support/MatchTest.h"

namespace Quillmere {
namespace {

class Glow : public Match {
protected:
    Glow() { StartQuietMatch(); }
    static std::shared_ptr<Material> MaterialOf(ObjectArg object) { return object->Get<SpriteRenderer>()->material; }
};

TEST_F(Glow, FadesInAllTheWayAtTheLineInTheThemesLook) {
    // A fade of 0.2 seconds must be caught unfinished when the material appears, one of zero must
    // be complete at that moment. The step of 0.25 below outlasts both.
    for (const float seconds : {0.2f, 0.0f}) {
        const auto vehicle = Spawn();
        vehicle->Get<VehicleGlowController>()->fadeInDuration = seconds;
        ASSERT_TRUE(StepUntil([&] { return MaterialOf(vehicle) != nullptr; }));
        EXPECT_TRUE(vehicle->isInCheckpoint);
        EXPECT_EQ(MaterialOf(vehicle)->GetFloat(GlowShader::kFadeProgress) < 1, seconds > 0);
        Step(0.25);
        const GlowTheme& theme = *Find<GlowManager>()->theme;
        EXPECT_EQ(MaterialOf(vehicle)->GetFloat(GlowShader::kFadeProgress), 1);
        EXPECT_EQ(MaterialOf(vehicle)->GetFloat(GlowShader::kIntensity), theme.glowIntensity);
        EXPECT_EQ(MaterialOf(vehicle)->GetColor(GlowShader::kColor), theme.defaultColor);
        QuietenRoad();
    }
}

TEST_F(Glow, SwitchedOffLateInItsFadeItEndsAtOnce) {
    const auto vehicle = Spawn();
    ASSERT_TRUE(StepUntil([&] { return MaterialOf(vehicle) != nullptr; }));
    Step(0.13);
    vehicle->Get<VehicleGlowController>()->SetGlowEnabled(false);
    // A single step has to remove the material, so switching off may not wait for the rest of the
    // fade.
    Step();
    EXPECT_FALSE(MaterialOf(vehicle));
}

TEST_F(Glow, ACustomColourOutlastsADecisionAndStaysOnItsOwnVehicle) {
    const auto other = Spawn(kLeft);
    const auto vehicle = SpawnAndWaitAtLine();
    vehicle->Get<VehicleGlowController>()->ForceCustomGlowColor(Colors::kBlue);
    Decide(vehicle, Verdict::Pass);
    Step(0.8);
    EXPECT_EQ(MaterialOf(vehicle)->GetColor(GlowShader::kColor), Colors::kBlue);
    // The second vehicle would turn blue as well if the two shared one material.
    EXPECT_EQ(MaterialOf(other)->GetColor(GlowShader::kColor), Colors::kCyan);
}

TEST_F(Glow, TheArchWarnsFromSixPointsDown) {
    const auto arch = CheckpointArchGlowController::Instance();
    // From 20 points this leaves 7, still without a warning. The next point lost reaches 6 and
    // lights the arch, and the one restored puts it out again.
    LoseReputation(13);
    EXPECT_FALSE(MaterialOf(arch));
    LoseReputation(1);
    ASSERT_TRUE(MaterialOf(arch));
    EXPECT_EQ(MaterialOf(arch)->GetColor(GlowShader::kColor), Colors::kRed);
    EXPECT_EQ(MaterialOf(arch)->GetFloat(GlowShader::kFadeProgress), 1);
    ReputationManager::Instance()->RestoreReputation(1);
    EXPECT_FALSE(MaterialOf(arch));
}

} // namespace
} // namespace Quillmere
