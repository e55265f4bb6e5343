/*
 * Finds the SVG files below a folder and turns each into a premultiplied bitmap and an index
 * entry. For each file the settings are read first, then the root element's width and height,
 * which are the authored pixels. Those pixels divided by "pixelsPerUnit" give the bounds in units,
 * and multiplied by the density they give the bitmap's size in texels. The opacity and the plain
 * middle are measured on the finished bitmap, so rasterising has to come before the entry is
 * built. A sprite that cannot be baked ends the whole load with an exception that names its file.
 */
#include "tools/bake/SpriteSource.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <SDL_image.h>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace Quillmere::Bake {

namespace {

namespace fs = std::filesystem;

constexpr float kDefaultPixelsPerUnit = 100;
constexpr int kLargestSideTexels = 4090;

[[noreturn]] void Fail(const fs::path& file, const std::string& problem) {
    throw std::runtime_error(file.string() + ": " + problem);
}

/// The group's settings, overridden by the sprite's own.
Json SettingsOf(const fs::path& file) {
    const fs::path path = file.parent_path() / "sprites.json";
    // A folder without "sprites.json" is no error: the settings stay empty and each reader falls
    // back to its own default.
    if (!fs::exists(path)) return {};
    std::string error;
    const std::optional<Json> group = Json::Parse(ReadSource(path), &error);
    if (!group) Fail(path, error);
    Json settings = *group;
    // The key is the file's bare stem, so "ui/button.svg" looks for "button" in "ui/sprites.json".
    for (const auto& [key, value] : (*group)["sprites"][file.stem().string()].GetMembers()) settings.Set(key, value);
    return settings;
}

// A list too short for both numbers gives the whole fallback, while a single entry that is no
// number falls back alone. A border of two numbers therefore sets the low border and leaves the
// high one at zero.
Vec2 PairAt(const Json& list, int first, Vec2 fallback) {
    const Json::Items& items = list.GetItems();
    if (Count(items) < first + 2) return fallback;
    return {items[first].AsFloat().value_or(fallback.x), items[first + 1].AsFloat().value_or(fallback.y)};
}

/// A numeric attribute of the root element; 0 when there is none.
float RootAttribute(std::string_view svg, const std::string& name) {
    // Without "<svg" the search gives npos, which the minimum cuts to the text's length. The tag
    // is then empty and the attribute reads as 0.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string tag = ReplaceAll(svg.substr(0, svg.find('>')), "\n", " ");
    // The space in front keeps "width" from matching within "stroke-width", and is why line breaks
    // were turned into spaces above.
    const std::size_t found = tag.find(" " + name + "=");
    if (found == std::string::npos) return 0;
    // Skips the quote and stops after the number, so width="120.5px" reads as 120.5.
    const std::size_t begin = std::min(tag.find_first_of("0123456789", found), tag.size());
    return static_cast<float>(
        ParseReal(tag.substr(begin, tag.find_first_not_of("0123456789.", begin) - begin)).value_or(0));
}

Bitmap Rasterise(const fs::path& file, const std::string& svg, Vec2 texels) {
    const int width = RoundToInt(texels.x);
    const int height = RoundToInt(texels.y);
    // A missing width or height arrives here as 0, so it is reported by this check too.
    if (std::min(width, height) < 1) Fail(file, "it needs a width, a height and a density above 0");
    if (std::max(width, height) > kLargestSideTexels) Fail(file, "it is too large for an atlas; lower its density");

    // The stream reads straight from the string's memory, which has to outlive it. The sized
    // loader leaves the stream open, so it is closed here.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromConstMem(svg.data(), Count(svg)),
                                                                    SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(stream.get(), width, height), SDL_FreeSurface);
    if (!surface) Fail(file, SDL_GetError());

    // The reader rounds the size in its own way, so its picture may be a texel larger or smaller.
    Bitmap picture = Bitmap::Blank(width, height, 4);
    for (int y = 0; y < height; ++y) {
        // The surface starts at its top row and the bitmap at its bottom one, so the rows are
        // flipped. A surface one row short has its last row used twice.
        const std::ptrdiff_t sourceRow = std::min(height - 1 - y, surface->h - 1);
        const std::uint8_t* row = static_cast<const std::uint8_t*>(surface->pixels) + sourceRow * surface->pitch;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* from = row + std::ptrdiff_t{4} * std::min(x, surface->w - 1);
            std::uint8_t* to = picture.At(x, y);
            // Premultiplies and rounds to the nearest: 201 at alpha 128 is 25728, and with 127
            // added the division by 255 gives 101 where it would otherwise give 100.
            for (int channel = 0; channel < 3; ++channel)
                to[channel] = (from[channel] * from[3] + UINT8_MAX / 2) / UINT8_MAX;
            to[3] = from[3];
        }
    }
    return picture;
}

bool IsOpaque(const Bitmap& picture) {
    // The rasteriser's rounding leaves some covered pixels just short of full opacity.
    constexpr int kLeastOpaqueAlpha = 252;
    for (std::size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) {
        if (picture.bytes[alpha] < kLeastOpaqueAlpha) return false;
    }
    return true;
}

/// The one colour of the texels within the borders, as it is authored; null when they differ, or there are no borders.
Json PlainMiddle(const Bitmap& picture, Vec2 lowBorder, Vec2 highBorder) {
    constexpr int kRoundingNoise = 3;
    // Both corners need a border; with only one of them set there is no middle to speak of.
    if (lowBorder == Vec2{} || highBorder == Vec2{}) return {};
    const std::uint8_t* first = picture.At(RoundToInt(lowBorder.x), RoundToInt(lowBorder.y));
    const auto isAlike = [](int a, int b) { return std::abs(a - b) <= kRoundingNoise; };
    for (int y = RoundToInt(lowBorder.y); y < picture.height - RoundToInt(highBorder.y); ++y) {
        for (int x = RoundToInt(lowBorder.x); x < picture.width - RoundToInt(highBorder.x); ++x) {
            if (!std::equal(first, first + 4, picture.At(x, y), isAlike)) return {};
        }
    }
    // Undoes the premultiplying: a channel of 64 at alpha 128 comes out as 0.5. Full transparency
    // has no colour to recover and would divide by zero, so it gives 0.
    const float alpha = first[3];
    const auto channel = [&](int index) { return alpha > 0 ? static_cast<float>(first[index]) / alpha : 0; };
    return Json::Array({channel(0), channel(1), channel(2), isAlike(first[3], UINT8_MAX) ? 1 : alpha / UINT8_MAX});
}

SpriteSource Load(const fs::path& folder, const fs::path& file) {
    const Json settings = SettingsOf(file);
    const std::string svg = ReadSource(file);
    const Vec2 pixels{RootAttribute(svg, "width"), RootAttribute(svg, "height")};
    const Vec2 size = pixels / settings["pixelsPerUnit"].AsFloat().value_or(kDefaultPixelsPerUnit);
    // The pivot is set as a fraction of the size, and the bounds are laid around it. A size of 2
    // by 1 with a pivot of 0.5, 0.5 gives bounds from -1, -0.5 to 1, 0.5.
    const Vec2 pivot = PairAt(settings["pivot"], 0, kUnitRect.Centre()) * size;
    const Vec2 lowBorder = PairAt(settings["border"], 0, {});
    const Vec2 highBorder = PairAt(settings["border"], 2, {});
    if (lowBorder.x + highBorder.x >= pixels.x || lowBorder.y + highBorder.y >= pixels.y)
        Fail(file, "it needs a width and a height that are greater than its borders");

    SpriteSource sprite;
    sprite.name = file.lexically_relative(folder).replace_extension().generic_string();
    sprite.atlas = settings["atlas"].AsText().value_or("game");
    sprite.density = settings["density"].AsFloat().value_or(1);
    sprite.picture = Rasterise(file, svg, pixels * sprite.density);
    // Sizes and borders are stored in authored pixels, so a change of density alters the picture
    // but not these measures.
    sprite.entry = Json::Object(
        {{"bounds", ToJson(Rect{-pivot, size - pivot})},
         {"authoredSize", ToJson(pixels)},
         {"lowBorder", ToJson(lowBorder)},
         {"highBorder", ToJson(highBorder)},
         {"plainMiddle", PlainMiddle(sprite.picture, lowBorder * sprite.density, highBorder * sprite.density)},
         {"opaque", IsOpaque(sprite.picture)}});
    return sprite;
}

} // namespace

std::vector<SpriteSource> SpriteSource::LoadAll(const std::string& folder) {
    std::vector<SpriteSource> sprites;
    if (!fs::exists(folder)) return sprites;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
        if (file.path().extension() == ".svg") sprites.push_back(Load(folder, file.path()));
    }
    // A directory iterator promises no order; sorting makes the result the same on each run.
    std::ranges::sort(sprites, {}, &SpriteSource::name);
    return sprites;
}

} // namespace Quillmere::Bake
