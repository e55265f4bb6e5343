/*
 * Bakes small SVG drawings into atlas pages and checks the files that come out. Each test writes
 * its drawings and settings into a temporary folder, runs the baker over them, then reads the
 * resulting index and, where pixels matter, looks up single texels through it. Authoring has to
 * come before baking, since the baker reads only what is on disk.
 */
#include <gmock/gmock.h>

#include "drive/TemporaryFolder.h"
#include "engine/core/Numbers.h"
#include "tools/bake/Atlases.h"
#include "tools/bake/Bitmap.h"

namespace Quillmere::Bake {
namespace {

class Baking : public testing::Test {
protected:
    void Author(const std::string& file, const std::string& contents) {
        WriteOutput(folder.Path() + "/sprites/" + file, contents);
    }

    // The viewBox matches the size, so one unit in `shapes` is one pixel of the drawing.
    void AuthorSvg(const std::string& name, int side, const std::string& shapes) {
        const std::string n = std::to_string(side);
        Author(name + ".svg",
               "<svg width='" + n + "' height='" + n + "' viewBox='0 0 " + n + " " + n + "'>" + shapes + "</svg>");
    }

    Json Bake() {
        BakeAtlases(folder.Path() + "/sprites", folder.Path());
        return Json::Parse(ReadSource(folder.Path() + "/atlases/index.json")).value();
    }

    /// A texel of one of a sprite's pages, counted from the sprite's lower left corner.
    std::vector<std::uint8_t> TexelOf(const Json& index, const char* name, const char* kind, int x, int y) {
        const Json& sprite = index["sprites"][name];
        const Json& page = index["pages"].GetItems().at(*sprite["page"].AsInt())[kind];
        const std::string bytes = ReadSource(folder.Path() + "/" + *page["file"].AsText());
        // The page file is bare texels, so its dimensions come from the index.
        const Bitmap bitmap{
            *page["width"].AsInt(), *page["height"].AsInt(), *page["channels"].AsInt(), {bytes.begin(), bytes.end()}};
        const Json::Items& uv = sprite["uv"].GetItems();
        // The uv values are fractions of the page, rounded back to whole texels. Negative x or y
        // reaches the rim outside the sprite.
        const std::uint8_t* texel = bitmap.At(x + RoundToInt(*uv[0].AsDouble() * bitmap.width),
                                              y + RoundToInt(*uv[1].AsDouble() * bitmap.height));
        return {texel, texel + bitmap.channels};
    }

    TemporaryFolder folder;
};

TEST_F(Baking, ASpriteIsStoredUprightPremultipliedAndWithARim) {
    AuthorSvg(
        "signs/stop", 20,
        "<rect width='20' height='10' fill='#f00'/><rect y='10' width='20' height='10' fill='#00f' opacity='0.5'/>");
    Author("signs/sprites.json", R"({"pixelsPerUnit": 10, "sprites": {"stop": {"pivot": [0, 1], "density": 2}}})");
    const Json index = Bake();

    // 20 pixels at 10 per unit make 2 units, and a pivot at the top left puts the sprite below and
    // right of the origin.
    EXPECT_EQ(index["sprites"]["signs/stop"]["bounds"], Json::Array({0, -2, 2, 0}));
    // Density 2 makes the sprite 40 texels wide, 0 to 39, so 40 is already the rim, repeating the
    // red corner.
    EXPECT_THAT(TexelOf(index, "signs/stop", "picture", 40, 40), testing::ElementsAre(255, 0, 0, 255));
    const auto half = testing::AllOf(testing::Gt(125), testing::Lt(130));
    EXPECT_THAT(TexelOf(index, "signs/stop", "picture", -1, -1), testing::ElementsAre(0, 0, half, half));
}

TEST_F(Baking, ASilhouetteIgnoresTheShadowAndEndsInsideItsSprite) {
    AuthorSvg("car", 40, "<rect width='40' height='40' opacity='0.3'/><rect x='8' y='8' width='24' height='24'/>");
    const Json index = Bake();
    const auto nearness = [&](int x) { return TexelOf(index, "car", "silhouette", x, 20)[0]; };
    // The solid body starts at x = 8, and nearness falls to 0 over the 8 texels out to the
    // sprite's edge, so x = 4 is halfway.
    EXPECT_EQ(nearness(8), 255);
    EXPECT_NEAR(nearness(4), 128, 2);
    EXPECT_EQ(nearness(0), 0);
}

TEST_F(Baking, AFullPageSpillsAndAtlasesNeverMix) {
    for (const char* name : {"big/a", "big/b"}) AuthorSvg(name, 1100, "");
    for (const char* name : {"big/small", "menu/small"}) AuthorSvg(name, 10, "");
    Author("menu/sprites.json", R"({"atlas": "menu"})");
    // The two large drawings need a page each, `big/small` fits beside one of them, and
    // `menu/small` gets the third.
    EXPECT_EQ(Bake()["pages"].GetItems().size(), 3U);
}

TEST_F(Baking, AMalformedDrawingIsNamed) {
    Author("ui/torn.svg", "<svg>");
    EXPECT_THAT([&] { Bake(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("ui/torn.svg")));
}

} // namespace
} // namespace Quillmere::Bake
