#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace Quillmere {

struct Authored;

/// A typeface, drawn from distance fields. Characters that it lacks come from the fallback font.
class Font {
public:
    /// The font at a resource path that "fonts/fonts.json" lists, loaded once for each run; null for another path.
    static std::shared_ptr<Font> Load(std::string_view resourcePath);
    /// Those loaded so far, oldest first.
    static std::vector<std::shared_ptr<Font>> Loaded();
    /// What a text without a font of its own is drawn in. At first it is the default that "fonts/fonts.json" names.
    static std::shared_ptr<Font> Default();
    static void SetDefault(std::shared_ptr<Font> font);

    /// The last part of its resource path.
    const std::string& Name() const;

    /// Around every text in this font. 0 is none and 1 the widest.
    float outlineWidth = 0;
    Color outlineColor = Colors::kBlack;
};

/// Authored as the resource path.
void Read(const Authored& in, std::shared_ptr<Font>& out);

} // namespace Quillmere
