#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Quillmere {

/// A sprite, or a plain rectangle without one.
class Image : public Graphic {
public:
    enum class Mode {
        Stretch, ///< fills the rectangle
        Fit,     ///< keeps its aspect, inside the rectangle
        Cover,   ///< keeps its aspect, cropped to fill the rectangle
        Sliced,  ///< stretches its middle and keeps its border
        Filled,  ///< shows `fillAmount` of itself, from the left
    };
    friend constexpr auto EnumNames(Mode) { return std::array{"Stretch", "Fit", "Cover", "Sliced", "Filled"}; }

    Sprite sprite;
    Mode mode = Mode::Stretch;
    float fillAmount = 1;

    void Paint(Painter& painter, const Rect& area, Color tint) override;
    Vec2 NaturalSize(float maxWidth) override;
    int Revision() override;
    bool IsBackdrop() const override { return !sprite || mode == Mode::Cover; }
    void Describe(Schema& schema) override;
};

} // namespace Quillmere
