#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "engine/ui/ElementWalk.h"
#include "engine/ui/LayoutSolver.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"

namespace Quillmere {

namespace {

/// Calls `visit` for every canvas that is running and is not itself inside one.
template <class Visit>
void ForEachRoot(Visit visit) {
    ForEach<Canvas>([&](Canvas& canvas) {
        UiRect& rect = *canvas.GetOrAdd<UiRect>();
        if (canvas.IsEnabled() && rect.GetParts().canvas) visit(canvas, rect);
    });
}

bool TakesTouchAt(const PlacedElement& element, Vec2 pixels) {
    const Graphic* graphic = element.rect->GetParts().graphic;
    if (!graphic || !graphic->IsEnabled() || !graphic->takesTouches || !element.takesTouches) return false;
    const Rect area = element.transform.Apply(element.GraphicArea());
    return !area.IsEmpty() && area.Contains(pixels) && (!element.clip || element.clip->Contains(pixels));
}

ElementReport ReportOn(const PlacedElement& element) {
    const UiRect::Parts& parts = element.rect->GetParts();
    ElementReport report{.object = &element.rect->Object(), .rect = element.Bounds()};
    if (auto* text = dynamic_cast<Text*>(parts.graphic); text && text->IsEnabled()) {
        report.text = text->GetText();
        report.ink = element.transform.Apply(text->Ink(element.size));
        if (element.clip) report.ink = report.ink.Intersection(*element.clip);
    }
    if (parts.button) report.interactable = parts.button->IsInteractable();
    return report;
}

} // namespace

template <class Visit>
void UiSystem::ForEachHit(Vec2 pixels, Visit visit) {
    LayOutChanges();
    for (const Canvas* canvas : ScreenCanvases()) {
        WalkElements(PlacedElement::RootOf(*canvas), [&](const PlacedElement& element) {
            if (TakesTouchAt(element, pixels)) visit(element.rect->Object());
        });
    }
}

std::vector<Ref<SceneObject>> UiSystem::Raycast(Vec2 pixels) {
    std::vector<Ref<SceneObject>> hits;
    ForEachHit(pixels, [&](SceneObject& object) { hits.emplace(hits.begin(), &object); });
    return hits;
}

Ref<SceneObject> UiSystem::HitAt(Vec2 pixels) {
    SceneObject* front = nullptr;
    ForEachHit(pixels, [&](SceneObject& object) { front = &object; });
    return front;
}

std::vector<ElementReport> UiSystem::Report() {
    LayOutChanges();
    std::vector<ElementReport> reports;
    const auto addCanvas = [&](const Canvas& canvas) {
        WalkElements(PlacedElement::RootOf(canvas), [&](const PlacedElement& element) {
            if (element.alpha > 0 && !element.IsMaskedOut()) reports.push_back(ReportOn(element));
        });
    };
    ForEachRoot([&](const Canvas& canvas, UiRect&) {
        if (canvas.mode == Canvas::Mode::World) addCanvas(canvas);
    });
    for (const Canvas* canvas : ScreenCanvases()) addCanvas(*canvas);

    for (ElementReport& report : reports) {
        const Ref<SceneObject> hit = report.interactable ? HitAt(report.rect.Centre()) : nullptr;
        report.reachable = hit && hit->GetInParents<PointerHandler>() == report.object->Get<PointerHandler>();
    }
    return reports;
}

void UiSystem::DeliverInput() {
    Local<PointerRouter>().Deliver();
}

void UiSystem::LayOutChanges() {
    ForEachRoot([this](const Canvas&, UiRect& root) { LayOut(root); });
}

void UiSystem::Draw(Painter& painter) {
    for (const Canvas* canvas : ScreenCanvases()) {
        WalkElements(PlacedElement::RootOf(*canvas), [&](const PlacedElement& element) { element.Paint(painter); });
    }
}

void UiSystem::LayOut(UiRect& top) {
    if (LayoutFingerprint(top) == top.layoutFingerprint) return;
    SolveLayout(top);
    top.layoutFingerprint = LayoutFingerprint(top);
    ++_layoutCount;
}

const std::vector<Canvas*>& UiSystem::ScreenCanvases() {
    _canvases.clear();
    ForEachRoot([this](Canvas& canvas, UiRect&) {
        if (canvas.mode != Canvas::Mode::Screen) return;
        _canvases.insert(std::ranges::upper_bound(_canvases, canvas.sortingOrder, {}, &Canvas::sortingOrder), &canvas);
    });
    return _canvases;
}

UiSystem& Interface() {
    return Local<UiSystem>();
}

} // namespace Quillmere
