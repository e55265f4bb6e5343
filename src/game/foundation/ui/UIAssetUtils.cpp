/*
 * Picks a close icon by trying a component in the scene, then the names of the known sprites, and
 * last a cross drawn pixel by pixel.
 */
#include "game/foundation/ui/UIAssetUtils.h"

#include "engine/Engine.h"
#include "engine/render/Texture.h"

namespace Quillmere::UI::UIAssetUtils {

namespace {

constexpr int kCrossPixels = 64;

/// Two diagonals, each two pixels thick.
Color CrossPixel(int x, int y) {
    const int mirroredY = kCrossPixels - 1 - y;
    // On row 10 mirroredY is 53, so x = 10, 11, 53 and 54 are white.
    return x == y || x == y + 1 || x == mirroredY || x == mirroredY + 1 ? Colors::kWhite : Colors::kClear;
}

struct GeneratedCross {
    Sprite sprite =
        Sprite::FromTexture("GeneratedCloseSprite", Texture::Generate(kCrossPixels, kCrossPixels, CrossPixel));
};

bool IsNamedLikeACross(const Sprite& sprite) {
    // Only the part after the last slash counts. Without a slash, npos + 1 wraps to 0 and the
    // whole name is kept.
    const std::string name = ToLower(sprite.Name().substr(sprite.Name().find_last_of('/') + 1));
    return Contains(name, "close") || Contains(name, "cerrar") || Contains(name, "cross") || name == "x";
}

} // namespace

Sprite ResolveCloseSprite() {
    const auto source = FindIf<CloseSpriteSource>([](auto& each) { return static_cast<bool>(each.CloseSprite()); });
    if (source) return source->CloseSprite();
    for (const Sprite& sprite : Sprite::All()) {
        if (IsNamedLikeACross(sprite)) return sprite;
    }
    return CreateFallbackCloseSprite();
}

Sprite CreateFallbackCloseSprite() {
    return Local<GeneratedCross>().sprite;
}

} // namespace Quillmere::UI::UIAssetUtils
