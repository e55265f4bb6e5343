#include "engine/ui/UiRect.h"

#include "engine/render/Camera.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSystem.h"

namespace Quillmere {

namespace {

Affine WorldToScreen() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Vec2 origin = camera->WorldToScreen({});
    return {camera->WorldToScreen({1, 0}) - origin, camera->WorldToScreen({0, 1}) - origin, origin};
}

} // namespace

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

void UiRect::SetOffsets(Vec2 lowerLeft, Vec2 upperRight) {
    _sizeDelta = upperRight - lowerLeft;
    _position = lowerLeft + _sizeDelta * _pivot;
}

void UiRect::PlaceAtScreenPoint(Vec2 pixels) {
    UiRect* parent = GetParts().parent;
    if (!parent) return;
    const Vec2 anchorPoint = parent->CurrentSize() * Rect{_anchorMin, _anchorMax}.At(_pivot);
    _position = parent->ToScreen().Inverse().Apply(pixels) - anchorPoint;
}

Vec2 UiRect::Size() {
    LayOutWithAncestors();
    return CurrentSize();
}

Rect UiRect::ScreenRect() {
    const Rect own{{}, Size()};
    return ToScreen().Apply(own);
}

void UiRect::Describe(Schema& schema) {
    schema.Field("anchorMin", _anchorMin).Field("anchorMax", _anchorMax).Field("pivot", _pivot);
    schema.Field("position", _position).Field("size", _sizeDelta);
}

const UiRect::Parts& UiRect::GetParts() {
    if (!std::exchange(_partsStale, false)) return _parts;
    const Ref<SceneObject> above = Object().Parent();
    _parts.parent = above ? above->Get<UiRect>().Get() : nullptr;
    _parts.children.clear();
    for (const SceneObject* child : Object().Children()) {
        if (UiRect* rect = child->IsActive() ? child->Get<UiRect>().Get() : nullptr) _parts.children.push_back(rect);
    }
    _parts.canvas = _parts.parent ? nullptr : Get<Canvas>().Get();
    _parts.graphic = Get<Graphic>().Get();
    _parts.button = Get<Button>().Get();
    _parts.group = Get<CanvasGroup>().Get();
    _parts.mask = Get<Mask>().Get();
    _parts.layout = Get<LayoutGroup>().Get();
    _parts.element = Get<LayoutElement>().Get();
    _parts.fitter = Get<SizeFitter>().Get();
    _parts.aspect = Get<AspectFitter>().Get();
    return _parts;
}

Vec2 UiRect::CurrentSize() {
    const Parts& parts = GetParts();
    if (parts.parent) return SizeIn(parts.parent->CurrentSize());
    const bool fillsScreen = parts.canvas && parts.canvas->mode == Canvas::Mode::Screen;
    return fillsScreen ? parts.canvas->Area().Size() / parts.canvas->Scale() : _sizeDelta;
}

Affine UiRect::ToParent(Vec2 parentSize) const {
    const Vec2 pivotPoint = parentSize * Rect{_anchorMin, _anchorMax}.At(_pivot) + _position;
    Affine toParent = Affine::From(pivotPoint, Object().localRotation, Object().localScale);
    toParent.origin = toParent.Apply(-SizeIn(parentSize) * _pivot);
    return toParent;
}

Affine UiRect::ToScreen() {
    const Parts& parts = GetParts();
    if (parts.parent) return parts.parent->ToScreen() * ToParent(parts.parent->CurrentSize());
    if (parts.canvas && parts.canvas->mode == Canvas::Mode::Screen) {
        return Affine::From(parts.canvas->Area().min, 0, Vec2{1, 1} * parts.canvas->Scale());
    }
    return WorldToScreen() * Object().LocalToWorld() * Affine{.origin = -_sizeDelta * _pivot};
}

void UiRect::OnHierarchyChanged() {
    if (std::exchange(_isNew, false)) {
        for (const SceneObject* child : Object().Children()) {
            if (const auto rect = child->Get<UiRect>()) rect->_partsStale = true;
        }
    }
    _partsStale = true;
    const Ref<SceneObject> above = Object().Parent();
    if (!above || !above->GetInParents<UiRect>()) return;
    // A plain object between two elements fills its own parent.
    if (!above->Get<UiRect>()) Ui::Edit(above->Add<UiRect>()).Stretch();
    above->Get<UiRect>()->_partsStale = true;
}

void UiRect::LayOutWithAncestors() {
    UiRect* parent = GetParts().parent;
    if (parent) parent->LayOutWithAncestors();
    if (!parent || !Object().IsActive()) Interface().LayOut(*this);
}

} // namespace Quillmere
