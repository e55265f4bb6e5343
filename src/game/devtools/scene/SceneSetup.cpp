/*
 * Prepares a scene for play: it reports on the layers, creates the basic components, makes sure of
 * a prefab catalog and gives that to the vehicle spawner. An empty catalog is filled with
 * placeholder templates, whose papers come from the lists in the fields. SetupScene depends on its
 * order, since the spawner is looked up and used only after the basic components are made. Button
 * styling and the backdrop are separate commands.
 */
#include "game/devtools/scene/SceneSetup.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Ui.h"
#include "game/devtools/inspection/TemplatePapers.h"
#include "game/devtools/scene/LayerSetup.h"
#include "game/devtools/scene/SimpleSetup.h"
#include "game/devtools/scene/TempSpriteGenerator.h"
#include "game/foundation/ui/FontManager.h"
#include "game/play/spawning/VehicleSpawner.h"
#include "game/play/vehicles/VehiclePrefabCatalog.h"

namespace Quillmere {

namespace {

constexpr int kPlaceholderCount = 6;

constexpr Color kRetroFace{0.1f, 0.1f, 0.1f, 0.7f};
constexpr Color kRetroBorder{1, 1, 1, 0.15f};
constexpr float kRetroBorderInset = 4;
constexpr float kSmallestRetroFontSize = 48;

constexpr int kBackdropWidthPixels = 256;
constexpr int kBackdropHeightPixels = 512;
constexpr Color kBackdropColor{0.2f, 0.2f, 0.2f, 1};
constexpr Vec2 kBackdropScale{15, 25};

// With two entries and the prefix "Marca", index 1 gives the second entry and index 2 gives
// "Marca_2", so short or empty lists still yield distinct names.
std::string EntryOrNumbered(const std::vector<std::string>& entries, int index, std::string_view prefix) {
    return index < Count(entries) ? entries[index] : fmt::format("{}_{}", prefix, index);
}

void ApplyRetroStyle(Button& button) {
    if (const auto face = button.Get<Image>()) face->color = kRetroFace;
    // The check by name keeps a second run from stacking another border on the button.
    if (!button.Object().FindChild("Border"))
        Ui::Panel(button, "Border", kRetroBorder).Inset(kRetroBorderInset).Untouchable().Behind();

    const auto label = button.Object().GetInChildren<Text>();
    if (!label) return;
    // Only raises the size: 30 becomes 48, while 60 stays 60.
    label->style.size = std::max(label->style.size, kSmallestRetroFontSize);
    if (const auto fonts = Find<FontManager>()) fonts->ApplyFont(label);
}

} // namespace

void SceneSetup::Describe(Schema& schema) {
    schema.Field("setupOnStart", setupOnStart).Field("prefabCatalog", prefabCatalog);
    schema.Field("marcas", marcas).Field("modelos", modelos).Field("colores", colores).Field("tipos", tipos);
    schema.Field("prefabName", prefabName).Field("prefabSize", prefabSize).Field("prefabSprite", prefabSprite);
    schema.Field("marca", marca).Field("modelo", modelo).Field("color", color).Field("tipo", tipo);
    schema.Command("SetupScene", [this] { SetupScene(); });
    schema.Command("ApplyRetroStyleToButtons", ApplyRetroStyleToButtons);
    schema.Command("CreateTestEnvironment", CreateTestEnvironment);
    schema.Command("CrearPrefabVehiculoPersonalizado", [] {});
}

void SceneSetup::OnStart() {
    if (setupOnStart) SetupScene();
}

void SceneSetup::SetupScene() {
    LayerSetup::SetupLayers();
    SimpleSetup::CreateBasicComponents();
    // A catalog assigned beforehand is kept; the search or creation happens only for an empty
    // reference.
    if (!prefabCatalog) prefabCatalog = FindOrCreate<VehiclePrefabCatalog>();
    // A catalog that already has entries is left as it is, so placeholders never mix with prefabs
    // put there earlier.
    if (prefabCatalog->Count() == 0) FillCatalog();

    // Used without a null check, so a VehicleSpawner must exist by now.
    const auto spawner = Find<VehicleSpawner>();
    // A lane manager that is already set is respected, whereas the catalog below is always
    // replaced.
    if (!spawner->laneManager) spawner->laneManager = Find<LaneManager>();
    spawner->prefabCatalog = prefabCatalog;
}

void SceneSetup::FillCatalog() const {
    // The generator is needed only while the placeholders are built, so its temporary object is
    // destroyed right after the loop.
    const auto generator = CreateObjectWith<TempSpriteGenerator>();
    for (int index = 0; index < kPlaceholderCount; ++index)
        prefabCatalog->vehiclePrefabs.push_back(MakePlaceholder(*generator, index));
    generator->Object().Destroy();
    Log::Info("Created {} vehicle prefabs (assigned to VehiclePrefabCatalog)", kPlaceholderCount);
}

Template SceneSetup::MakePlaceholder(const TempSpriteGenerator& generator, int index) const {
    Template vehicle = Template::FromCode(fmt::format("VehiclePrefab_{}", index), generator.VehicleRecipe(index));
    vehicle.Prototype().GetOrAdd<VehicleData>()->SetVehicleData(
        EntryOrNumbered(marcas, index, "Marca"), EntryOrNumbered(modelos, index, "Modelo"),
        EntryOrNumbered(colores, index, "Color"), "", "",
        index < Count(tipos) ? tipos[index] : VehicleData::VehicleType{});
    // Has to follow SetVehicleData, or the copies would miss the values just written.
    PassPapersOnToCopies(vehicle);
    return vehicle;
}

void SceneSetup::ApplyRetroStyleToButtons() {
    ForEach<Button>(ApplyRetroStyle);
}

void SceneSetup::CreateTestEnvironment() {
    const auto backdrop = CreateObjectWith<SpriteRenderer>("Background");
    // The pixel function ignores its coordinates, which makes the backdrop one flat colour.
    backdrop->sprite = Sprite::FromTexture("Background", Texture::Generate(kBackdropWidthPixels, kBackdropHeightPixels,
                                                                           [](int, int) { return kBackdropColor; }));
    backdrop->sortingLayer = SortingLayer::Background;
    backdrop->sortingOrder = -1;
    backdrop->Object().localScale = kBackdropScale;
    Log::Info("Created the test environment");
}

} // namespace Quillmere
