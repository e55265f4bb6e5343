/*
 * Runs the set-up tools by name through Call and checks what they leave on scene objects and
 * templates. A template is judged by a copy spawned from it after the tool has run, since that
 * copy shows what later vehicles would carry.
 */
#include "engine/scene/Template.h"
#include "game/play/glow/CheckpointArchGlowController.h"
#include "game/play/vehicles/papers/VehicleData.h"
#include "support/MatchTest.h"

namespace Quillmere {
namespace {

using InspectionTools = Match;

TEST_F(InspectionTools, ThePapersToolFillsCarsAndLorriesAndTheirTemplates) {
    Start();
    // The template starts from empty JSON, so papers found on its copy come from the tool. Names
    // decide who gets them: the lorry and the car do, the tree does not.
    const auto lorry = Template::FromJson("CamionGrande", Json::Object());
    const auto car = SceneObject::Create("Coche1");
    const auto tree = SceneObject::Create("Arbol");
    Call("VehicleDataQuickSetup.SetupBothVehicleData");
    Call("VehicleDataQuickSetup.SetupVehiclePrefabs");

    const auto papers = lorry.Spawn({})->Get<VehicleData>();
    EXPECT_EQ(papers->vehicleType, VehicleData::VehicleType::Camion);
    EXPECT_EQ(papers->vehicleColor, VehicleData::VehicleColor::Blanco);
    EXPECT_EQ(car->Get<VehicleData>()->vehicleModel, "Corolla");
    EXPECT_FALSE(tree->Get<VehicleData>());
}

TEST_F(InspectionTools, TheTemplateToolWritesSamplePapersIntoTheTemplatesThatItFinds) {
    Start();
    const auto other = Template::FromJson("CamionGrande", Json::Object());
    const auto lorry = Template::FromJson("CamionPrefab", Json::Object());
    // The search has to come first, as the set-up writes into the templates it found.
    // "CamionPrefab" is found, "CamionGrande" is not.
    Call("VehiclePrefabSetup.FindPrefabsAutomatically");
    Call("VehiclePrefabSetup.SetupBothPrefabs");

    const auto papers = lorry.Spawn({})->Get<VehicleData>();
    EXPECT_EQ(papers->vehicleType, VehicleData::VehicleType::Camion);
    EXPECT_EQ(papers->vehiclePlate, "XYZ-789");
    EXPECT_EQ(papers->driverAge, "42");
    EXPECT_FALSE(other.Spawn({})->Get<VehicleData>());
    EXPECT_EQ(TakeLog(LogLevel::Error).size(), 1U) << "there is no car template";
}

TEST_F(InspectionTools, TheArchSetUpGivesABareArchItsGlowBack) {
    StartQuietMatch();
    // The glow is taken off first, so that an instance found later must come from the tool.
    Call("CheckpointArchGlowSetup.RemoveArchGlow");
    ASSERT_FALSE(CheckpointArchGlowController::Instance());
    Call("CheckpointArchGlowSetup.SetupSoftRedGlow");
    EXPECT_EQ(CheckpointArchGlowController::Instance()->Name(), "CheckpointArch");
    EXPECT_EQ(CheckpointArchGlowController::Instance()->glowIntensity, 0.5f);
}

} // namespace
} // namespace Quillmere
