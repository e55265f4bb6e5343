#pragma once

#include <optional>

#include "engine/text/TextStyle.h"
#include "engine/ui/UiRect.h"

// Components that size and place elements. Their fields may be changed at any time.

namespace Quillmere {

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    bool operator==(const Padding&) const = default;
};

struct LayoutSettings {
    enum class Direction { Row, Column };

    Direction direction = Direction::Column;
    float spacing = 0;
    Padding padding{};
    Align align = Align::TopLeft;
    /// Sizes the children from their minimum, preferred and flexible sizes; otherwise they keep their own.
    bool controlWidth = true;
    bool controlHeight = true;
    /// Shares the room that is left among all children.
    bool expandWidth = false;
    bool expandHeight = false;

    bool operator==(const LayoutSettings&) const = default;
};

/// Lines up its active children, from the left or from the top.
class LayoutGroup : public UiComponent {
public:
    LayoutSettings settings;
};

struct LayoutSizes {
    std::optional<float> minWidth{};
    std::optional<float> minHeight{};
    std::optional<float> preferredWidth{};
    std::optional<float> preferredHeight{};
    /// A share of the room that is left.
    std::optional<float> flexibleWidth{};
    std::optional<float> flexibleHeight{};
    /// The group leaves the element where its own anchors put it.
    bool ignored = false;

    bool operator==(const LayoutSizes&) const = default;
};

/// Overrides the sizes that an element's text, sprite or own group would ask for.
class LayoutElement : public UiComponent {
public:
    LayoutSizes sizes;
};

/// Gives its element its preferred width, height or both, growing from its pivot.
class SizeFitter : public UiComponent {
public:
    bool fitsWidth = false;
    bool fitsHeight = true;
};

/// Keeps its element at a ratio of width to height.
class AspectFitter : public UiComponent {
public:
    enum class Mode { HeightControlsWidth, WidthControlsHeight };

    Mode mode = Mode::HeightControlsWidth;
    float ratio = 1;
};

} // namespace Quillmere
