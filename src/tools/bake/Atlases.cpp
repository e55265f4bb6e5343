/*
 * Turns a folder of sprites into atlas pages and an index. The sprites are loaded, sorted and
 * shared out among pages; each page is then drawn twice, as a colour picture and as a one-channel
 * silhouette with the same layout. Pages hold pointers to the loaded sprites, and writing a page
 * fills in their entries, so the index has to come last.
 */
#include "tools/bake/Atlases.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Numbers.h"
#include "tools/bake/Packer.h"
#include "tools/bake/Silhouette.h"
#include "tools/bake/SpriteSource.h"

namespace Quillmere::Bake {

namespace {

/// What every OpenGL ES 3.0 device can hold. A larger sprite gets a page of its own size.
constexpr int kPageSide = 2048;
// Paste repeats the edge pixels into this border, so the packer must reserve it on both sides of a
// sprite.
constexpr int kRimTexels = 1;
/// In pixels of the SVG.
constexpr float kSilhouetteReach = 16;

struct Page {
    struct Member {
        SpriteSource* sprite = nullptr;
        int left = 0;
        int bottom = 0;
    };

    std::string atlas;
    Packer packer;
    std::vector<Member> members;

    // False when the sprite belongs to another atlas or finds no room; the page is then unchanged.
    // The packer's spot includes the rim, so the sprite itself starts one texel further in.
    bool Take(SpriteSource& sprite) {
        if (sprite.atlas != atlas) return false;
        const auto spot = packer.Place(sprite.picture.width + 2 * kRimTexels, sprite.picture.height + 2 * kRimTexels);
        if (spot) members.push_back({&sprite, spot->x + kRimTexels, spot->y + kRimTexels});
        return spot.has_value();
    }
};

// The pages point into `sprites`, which must not grow or move while they are in use.
std::vector<Page> Pack(std::vector<SpriteSource>& sprites) {
    std::vector<SpriteSource*> tallestFirst;
    tallestFirst.reserve(sprites.size());
    for (SpriteSource& sprite : sprites) tallestFirst.push_back(&sprite);
    // Negated heights put the tallest first, as the packer likes it. Names settle ties, so that
    // the layout does not hang on the order of loading.
    std::ranges::sort(tallestFirst, {},
                      [](const SpriteSource* sprite) { return std::pair(-sprite->picture.height, sprite->name); });

    // A sprite 3000 wide gets a page 3002 wide, one 500 wide the usual 2048.
    const auto sideFor = [](int texels) { return std::max(kPageSide, texels + 2 * kRimTexels); };
    std::vector<Page> pages;
    for (SpriteSource* sprite : tallestFirst) {
        if (std::ranges::any_of(pages, [&](Page& page) { return page.Take(*sprite); })) continue;
        pages.push_back({sprite->atlas, {sideFor(sprite->picture.width), sideFor(sprite->picture.height)}, {}});
        // Has room for certain: the page is empty, of the same atlas, and at least as large as the
        // sprite with its rim.
        pages.back().Take(*sprite);
    }
    return pages;
}

/// Also completes the entries of the page's sprites.
Json WritePage(const Page& page, int number, const std::string& outputFolder) {
    // Cut to what is used, so the UVs below must be taken from this bitmap and not from the page's
    // full side.
    Bitmap picture = Bitmap::Blank(page.packer.UsedWidth(), page.packer.UsedHeight(), 4);
    Bitmap silhouette = Bitmap::Blank(picture.width, picture.height);
    for (const auto& [sprite, left, bottom] : page.members) {
        picture.Paste(sprite->picture, left, bottom, kRimTexels);
        // The reach is given in SVG pixels: at a density of 2, 16 of them are 32 texels.
        const int reach = RoundToInt(kSilhouetteReach * sprite->density);
        silhouette.Paste(SilhouetteOf(sprite->picture, reach), left, bottom, kRimTexels);
        sprite->entry.Set("page", number);
        sprite->entry.Set("uv", ToJson(picture.UvOf(left, bottom, sprite->picture.width, sprite->picture.height)));
    }
    const std::string stem = "atlases/" + std::to_string(number) + "-" + page.atlas;
    return Json::Object({{"picture", picture.SaveAsPage(outputFolder, stem + ".rgba")},
                         {"silhouette", silhouette.SaveAsPage(outputFolder, stem + ".gray")}});
}

} // namespace

void BakeAtlases(const std::string& spriteFolder, const std::string& outputFolder) {
    std::vector<SpriteSource> sprites = SpriteSource::LoadAll(spriteFolder);
    // Clears pages of an earlier run, which may have had more of them. Loading comes first, so
    // that a sprite that fails to load leaves the old output in place.
    std::filesystem::remove_all(outputFolder + "/atlases");

    Json pages = Json::Array();
    // The count is taken before the page is appended, so pages are numbered from 0 by their place
    // in the array.
    for (const Page& page : Pack(sprites)) pages.Append(WritePage(page, Count(pages.GetItems()), outputFolder));
    Json entries = Json::Object();
    for (const SpriteSource& sprite : sprites) entries.Set(sprite.name, sprite.entry);
    WriteOutput(outputFolder + "/atlases/index.json", Json::Object({{"pages", pages}, {"sprites", entries}}).Dump());
}

} // namespace Quillmere::Bake
