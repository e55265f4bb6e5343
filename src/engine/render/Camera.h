#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Quillmere {

class Texture;

/// An orthographic view of the world, centred on its object. Running cameras draw in order of depth.
class Camera : public Component {
public:
    static constexpr const char* kMainTag = "MainCamera";
    /// The first running camera whose object has `kMainTag`.
    static Ref<Camera> Main();

    /// World units from the centre to the top of the view.
    float halfHeight = 5;
    Color background = Colors::kBlack;
    /// Draws over what is there, without clearing first.
    bool isOverlay = false;
    int depth = 0;
    LayerMask layers = LayerMask::All();
    /// Fractions of the screen or of the target.
    Rect viewport = kUnitRect;
    /// Applies the scene's `ColorGrading`.
    bool usesGrading = false;
    /// Null draws on the screen.
    std::shared_ptr<Texture> target;

    /// Where on the screen or the target it draws, in whole pixels.
    Rect PixelArea() const;
    /// Maps the world on to `PixelArea`.
    Affine WorldToPixels() const;
    /// What the camera sees of the world.
    Rect VisibleArea() const;
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 pixels) const;
    /// (0, 0) at the lower left corner of the view, (1, 1) at the upper right.
    Vec2 WorldToViewport(Vec2 world) const;

    void Describe(Schema& schema) override;
};

} // namespace Quillmere
