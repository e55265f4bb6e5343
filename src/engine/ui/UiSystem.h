#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Quillmere {

class Canvas;
class Painter;
class UiRect;

/// What a visible element looks like from outside. Rectangles are screen pixels from the bottom left.
struct ElementReport {
    Ref<SceneObject> object;
    Rect rect;
    /// For a text: what it says, and what its glyphs cover after masks.
    std::optional<std::string> text;
    Rect ink;
    /// For a button: whether it is enabled, and whether a tap at its centre would reach it.
    std::optional<bool> interactable;
    bool reachable = false;
};

/// Lays out, draws and delivers touches to every canvas.
class UiSystem {
public:
    /// The objects whose graphics would take a touch at a screen point, front-most first.
    std::vector<Ref<SceneObject>> Raycast(Vec2 pixels);
    /// The front-most of them, without allocating.
    Ref<SceneObject> HitAt(Vec2 pixels);
    /// Every visible element, those of world canvases too, in drawing order.
    std::vector<ElementReport> Report();
    /// How many times something has been laid out in this run.
    int LayoutCount() const { return _layoutCount; }

    // For the frame loop.
    void DeliverInput();
    void LayOutChanges();
    void Draw(Painter& painter);
    /// Lays out an element and the shown ones below it, if anything there has changed.
    void LayOut(UiRect& top);

private:
    /// The running screen canvases, from back to front.
    const std::vector<Canvas*>& ScreenCanvases();
    template <class Visit>
    void ForEachHit(Vec2 pixels, Visit visit);

    std::vector<Canvas*> _canvases;
    int _layoutCount = 0;
};

UiSystem& Interface();

} // namespace Quillmere
