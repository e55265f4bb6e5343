/*
 * Films one vehicle with a second camera and hands the result to a raw image as a texture.
 * EnsureSetup makes the camera once and keeps its texture at the wanted size; ShowForVehicle runs
 * it if there is no camera yet, then frames the vehicle and turns the camera on. The texture is
 * held by the camera as its target, so the methods share it through `_previewCamera`.
 */
#include "game/play/inspection/ModalPreviewCamera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "game/play/vehicles/VehicleController.h"

namespace Quillmere {

namespace {

constexpr int kMinTexturePixels = 64;
/// Before the main camera.
constexpr int kCameraDepth = -1;

// Gives a usable texture side for any length: 300.4 becomes 300, while 10, 0, a negative length,
// infinity and NaN all become 64. The finite test comes first because NaN and infinity have no
// integer to round to.
int TexturePixels(float length) {
    return std::isfinite(length) ? std::max(kMinTexturePixels, RoundToInt(length)) : kMinTexturePixels;
}

} // namespace

void ModalPreviewCamera::Describe(Schema& schema) {
    schema.Field("createOnAwake", createOnAwake).Field("renderTextureSize", renderTextureSize);
    schema.Field("includeLayers", includeLayers).Field("excludeLayers", excludeLayers);
    schema.Field("fallbackBackground", fallbackBackground).Field("cameraLocalOffset", cameraLocalOffset);
    schema.Field("defaultOrthoSize", defaultOrthoSize).Field("minOrthoSize", minOrthoSize);
    schema.Field("spritePaddingFactor", spritePaddingFactor);
}

void ModalPreviewCamera::OnCreate() {
    if (createOnAwake) EnsureSetup(nullptr, nullptr);
}

void ModalPreviewCamera::OnDestroy() {
    if (_previewCamera) _previewCamera->Object().Destroy();
}

void ModalPreviewCamera::CreateCamera() {
    _previewCamera = CreateObjectWith<Camera>("PreviewCamera", this);
    _previewCamera->background = fallbackBackground;
    // The mask and the background are read once, here. Later changes to those fields do not reach
    // a camera that already exists.
    _previewCamera->layers = BuildCullingMask();
    _previewCamera->depth = kCameraDepth;
    _previewCamera->usesGrading = true;
    _previewCamera->Hide();
}

void ModalPreviewCamera::EnsureSetup(Ref<RawImage> targetRawImage, Ref<UiRect> sizeFrom) {
    if (!_previewCamera) CreateCamera();
    const Vec2 size = sizeFrom ? sizeFrom->Size() : renderTextureSize;
    const int width = TexturePixels(size.x);
    const int height = TexturePixels(size.y);
    // A reference to the camera's own target, so the assignment below replaces it. A texture that
    // already has the right size is kept.
    std::shared_ptr<Texture>& texture = _previewCamera->target;
    if (!texture || texture->Width() != width || texture->Height() != height) {
        texture = Texture::CreateTarget(width, height);
    }
    if (targetRawImage) targetRawImage->texture = texture;
}

void ModalPreviewCamera::ShowForVehicle(Ref<VehicleController> vehicle, Ref<RawImage> targetRawImage) {
    if (!vehicle) return;
    // The size is checked only when the camera is first made. If the rectangle changes later,
    // EnsureSetup has to be called to resize the texture.
    if (!_previewCamera) EnsureSetup(targetRawImage, targetRawImage ? &targetRawImage->Placement() : nullptr);
    if (targetRawImage) targetRawImage->texture = _previewCamera->target;

    const auto body = vehicle->Get<SpriteRenderer>();
    // With the default values, a sprite 2 units high gives 1 * 2.2 = 2.2. One that is 1 unit high
    // gives 1.1 and is raised to the minimum of 1.5, so small vehicles are not shown too close.
    _previewCamera->halfHeight =
        body ? std::max(minOrthoSize, body->Bounds().Height() / 2 * spritePaddingFactor) : defaultOrthoSize;
    _previewCamera->Object().SetPosition(vehicle->Position() + cameraLocalOffset);
    _previewCamera->Show();
}

void ModalPreviewCamera::HidePreview() const {
    if (_previewCamera) _previewCamera->Hide();
}

LayerMask ModalPreviewCamera::BuildCullingMask() const {
    if (includeLayers.IsEmpty() && excludeLayers.IsEmpty()) return {Layer::Vehicles, Layer::Default};
    // A layer named in both sets is left out.
    return includeLayers.Without(excludeLayers);
}

} // namespace Quillmere
