#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Quillmere {

class Texture;
struct Authored;

/// A named piece of a texture, with a size and a pivot. The handle is cheap to copy, and tests as false when it is
/// empty.
class Sprite {
public:
    struct Data;

    /// A shipped sprite, such as "ui/close". Throws `AssetError`.
    static Sprite Load(std::string_view name);
    /// The whole of a texture, with the pivot at its centre.
    static Sprite FromTexture(std::string_view name, std::shared_ptr<Texture> texture, float pixelsPerUnit = 100);
    /// Every shipped sprite, by name.
    static std::vector<Sprite> All();

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    const std::shared_ptr<Texture>& GetTexture() const;
    /// What it covers around its pivot, in local units.
    Rect Bounds() const;
    Vec2 Size() const { return Bounds().Size(); }

private:
    friend class Painter;
    friend class SpriteLibrary;

    /// Throws for an empty handle.
    const Data& GetData() const;

    std::shared_ptr<const Data> _data;
};

/// Authored as the sprite's name.
void Read(const Authored& in, Sprite& out);

} // namespace Quillmere
