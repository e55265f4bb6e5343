#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Quillmere {

class Camera;
class RawImage;
class UiRect;
class VehicleController;

/// The live picture on the inspection sheet: a camera that draws the road around one vehicle into a texture, in the
/// light of the hour. It draws only between `ShowForVehicle` and `HidePreview`.
class ModalPreviewCamera : public Component {
public:
    bool createOnAwake = false;
    /// With both empty, the camera sees the vehicles and the scenery.
    LayerMask includeLayers;
    LayerMask excludeLayers;
    Color fallbackBackground = Colors::kBlack;
    /// In pixels, when no rectangle gives the size.
    Vec2 renderTextureSize{512, 512};
    /// Half heights of the view: for a vehicle without a sprite, as a multiple of the sprite's, and at the least.
    float defaultOrthoSize = 2.5f;
    float spritePaddingFactor = 2.2f;
    float minOrthoSize = 1.5f;
    Vec2 cameraLocalOffset;

    /// Makes the camera, and a texture of the rectangle's size unless it has one. Both arguments may be absent.
    void EnsureSetup(Ref<RawImage> targetRawImage, Ref<UiRect> sizeFrom);
    /// The camera stays where the vehicle is now.
    void ShowForVehicle(Ref<VehicleController> vehicle, Ref<RawImage> targetRawImage);
    void HidePreview() const;
    LayerMask BuildCullingMask() const;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void CreateCamera();

    Ref<Camera> _previewCamera;
};

} // namespace Quillmere
