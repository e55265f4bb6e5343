/*
 * Turns a sprite's name into a light handle on shared, read-only data. `SpriteLibrary`, reached
 * through `Local`, reads the baked index when it is constructed: first the pages as textures, then
 * the sprites that point into them. `Load`, `All` and `Read` hand out copies of its handles, while
 * `FromTexture` builds a sprite of its own without touching the library.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/Local.h"
#include "engine/render/SpriteData.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"

namespace Quillmere {

/// The run's shipped sprites, as the index that the build wrote lists them: by name.
class SpriteLibrary {
public:
    SpriteLibrary() {
        const Json index = Assets().ReadJson(kIndexPath);
        std::vector<Sprite::Data> pages;
        for (const Json& page : index["pages"].GetItems()) {
            pages.push_back(
                {.texture = Texture::FromPage(page["picture"]), .silhouette = Texture::FromPage(page["silhouette"])});
        }
        const Authored file{index, kIndexPath};
        for (const auto& [name, entry] : index["sprites"].GetMembers()) {
            // Starts from a copy of the page's data, so sprites on one page share its two
            // textures. An entry without a page number uses page 0; a number out of range throws
            // from `at`.
            Sprite::Data data = pages.at(entry["page"].AsInt().value_or(0));
            data.name = name;
            Add(file.Child(entry, name), std::move(data));
        }
    }

    const std::vector<Sprite>& Sprites() const { return _sprites; }

    Sprite Find(std::string_view name) const {
        // The binary search needs `_sprites` in name order. That is the order in which the
        // constructor meets the index's members, since nothing is sorted afterwards.
        const auto found = std::ranges::lower_bound(_sprites, name, std::less<>(), &Sprite::Name);
        return found != _sprites.end() && found->Name() == name ? *found : Sprite();
    }

private:
    static constexpr const char* kIndexPath = "atlases/index.json";

    void Add(const Authored& entry, Sprite::Data data) {
        Schema schema(entry);
        schema.Field("uv", data.uv).Field("bounds", data.bounds).Field("opaque", data.opaque);
        schema.Field("authoredSize", data.authoredSize);
        schema.Field("lowBorder", data.lowBorder).Field("highBorder", data.highBorder);
        // `emplace` first makes the optional hold a colour, which the schema can then fill;
        // without the entry it stays empty.
        if (!entry.value["plainMiddle"].IsNull()) schema.Field("plainMiddle", data.plainMiddle.emplace());
        _sprites.emplace_back()._data = std::make_shared<Sprite::Data>(std::move(data));
    }

    std::vector<Sprite> _sprites;
};

Sprite Sprite::Load(std::string_view name) {
    Sprite sprite = Local<SpriteLibrary>().Find(name);
    if (!sprite) throw AssetError("no sprite \"" + std::string(name) + "\"");
    return sprite;
}

Sprite Sprite::FromTexture(std::string_view name, std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    Sprite sprite;
    if (!texture) return sprite;
    // The size is taken before `texture` is moved away below. A picture of 200 by 100 pixels at
    // 100 pixels per unit covers 2 by 1 units.
    const Vec2 pixels{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    sprite._data = std::make_shared<Data>(Data{
        .name = std::string(name), .texture = std::move(texture), .bounds = Rect::Around({}, pixels / pixelsPerUnit)});
    return sprite;
}

std::vector<Sprite> Sprite::All() {
    return Local<SpriteLibrary>().Sprites();
}

const std::string& Sprite::Name() const {
    return GetData().name;
}

const std::shared_ptr<Texture>& Sprite::GetTexture() const {
    return GetData().texture;
}

Rect Sprite::Bounds() const {
    // An empty handle still has bounds, whereas `Name` and `GetTexture` throw for one through
    // `GetData`.
    return _data ? _data->bounds : Rect{};
}

const Sprite::Data& Sprite::GetData() const {
    if (!_data) throw std::logic_error("an empty sprite was used");
    return *_data;
}

void Read(const Authored& in, Sprite& out) {
    // Cleared first, so a null value means no sprite and an earlier one never lingers.
    out = {};
    if (in.value.IsNull()) return;
    out = Local<SpriteLibrary>().Find(in.Text());
    if (!out) in.Fail("no sprite \"" + in.Text() + "\"");
}

} // namespace Quillmere
