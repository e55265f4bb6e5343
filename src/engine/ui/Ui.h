#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

/// Builds interface elements, one line to an element:
///
///     auto panel = Ui::Panel(canvas, "NamePanel", kBackdrop).Anchors({0.06f, 0.12f}, {0.94f, 0.9f}).Hidden();
///     Ui::Label(panel, "Title", {"UI", "namepanel_title", "TU NOMBRE"}).Size(100).Anchors({0.1f, 0.8f}, {0.9f, 0.9f});
namespace Quillmere::Ui {

/// A reference to an element's main component, with operations that can be chained.
template <class T>
class Element : public Ref<T> {
public:
    Element(Ref<T> component) : Ref<T>(component) {}

    SceneObject& Object() const { return (*this)->Object(); }
    UiRect& Placement() const { return *Object().template GetOrAdd<UiRect>(); }

    /// Fills the box between two anchors exactly.
    Element Anchors(Vec2 min, Vec2 max) const { return Placement().SetAnchors(min, max), Offsets({}, {}); }
    Element Stretch() const { return Anchors({0, 0}, {1, 1}); }
    /// Fills the parent but for a margin.
    Element Inset(float margin) const { return Stretch().Offsets({margin, margin}, {-margin, -margin}); }
    /// A fixed size, with the anchor and the pivot at the same fraction.
    Element Pin(Vec2 anchor, Vec2 position, Vec2 size) const {
        return Anchors(anchor, anchor).Pivot(anchor).At(position).SizeDelta(size);
    }
    Element Offsets(Vec2 lowerLeft, Vec2 upperRight) const {
        return Placement().SetOffsets(lowerLeft, upperRight), *this;
    }
    Element Pivot(Vec2 pivot) const { return Placement().SetPivot(pivot), *this; }
    Element At(Vec2 position) const { return Placement().SetAnchoredPosition(position), *this; }
    Element SizeDelta(Vec2 size) const { return Placement().SetSizeDelta(size), *this; }
    Element Hidden() const { return Object().Hide(), *this; }
    /// Puts it behind its siblings.
    Element Behind() const { return Object().SendToBack(), *this; }

    Element Column(LayoutSettings settings) const { return Lined(settings, LayoutSettings::Direction::Column); }
    Element Row(LayoutSettings settings) const { return Lined(settings, LayoutSettings::Direction::Row); }
    /// The sizes it asks of the layout group above it.
    Element Sizes(const LayoutSizes& sizes) const { return With<LayoutElement>()->sizes = sizes, *this; }
    /// Grows to the height of its content.
    Element FitHeight() const { return With<SizeFitter>(), *this; }

    /// Takes or adds another component of the element.
    template <class Other>
    Element<Other> With() const {
        return Object().template GetOrAdd<Other>();
    }
    /// Makes the element a button with this one handler.
    Element<Button> OnClick(std::function<void()> handler) const {
        const Element<Button> button = With<Button>();
        button->SetOnClick(std::move(handler));
        return button;
    }

    // For graphics.
    Element Tint(Color color) const { return (*this)->color = color, *this; }
    Element Untouchable() const { return (*this)->takesTouches = false, *this; }

    // For images.
    Element Mode(Image::Mode mode) const { return (*this)->mode = mode, *this; }

    // For texts.
    Element Size(float fontSize) const { return (*this)->style.size = fontSize, *this; }
    Element Aligned(Align align) const { return (*this)->style.align = align, *this; }
    Element Bold() const { return (*this)->style.bold = true, *this; }
    Element NoWrap() const { return (*this)->style.wraps = false, *this; }
    Element Ellipsis() const { return (*this)->style.overflow = Overflow::Ellipsis, *this; }
    Element ShrinkToFit() const { return (*this)->style.overflow = Overflow::Shrink, *this; }
    Element Shadowed(const Underlay& underlay = {}) const { return (*this)->underlay = underlay, *this; }

private:
    Element Lined(LayoutSettings settings, LayoutSettings::Direction direction) const {
        settings.direction = direction;
        With<LayoutGroup>()->settings = settings;
        return *this;
    }
};

/// Goes on building an element that exists.
template <class T>
Element<T> Edit(Ref<T> component) {
    return component;
}

// Each of these makes a new object on the interface layer, last under its parent.

/// A top-level screen canvas.
Element<Canvas> ScreenCanvas(std::string_view name, int sortingOrder,
                             Canvas::Scaling scaling = Canvas::Scaling::Expand);
/// An invisible rectangle.
Element<UiRect> Group(ObjectArg parent, std::string_view name);
/// A rectangle of one colour.
Element<Image> Panel(ObjectArg parent, std::string_view name, Color color);
/// A sprite that keeps its aspect.
Element<Image> Icon(ObjectArg parent, std::string_view name, Sprite sprite);
/// A white, centred text.
Element<Text> Label(ObjectArg parent, std::string_view name, std::string_view text = {});
/// A white, centred text that follows the language.
Element<Text> Label(ObjectArg parent, std::string_view name, LocalizedText text);

} // namespace Quillmere::Ui
