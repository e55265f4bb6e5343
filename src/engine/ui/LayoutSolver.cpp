/*
 * Works out sizes and places in two walks down the tree, one per axis, and leaves the results in
 * the elements' size deltas, anchors and anchored positions. At each element its own size is
 * settled first, then its group places the children, and then the children are solved inside what
 * they were given. Demands come the other way, from below: `DemandOf` and `Group::Total` call each
 * other down through nested groups. The fingerprint walks the same tree without placing anything,
 * and digests sizes, settings and graphic revisions into one number.
 */
#include "engine/ui/LayoutSolver.h"

#include <algorithm>
#include <bit>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Quillmere {

namespace {

// Offered as the limit when a graphic is asked for its natural width, so that text does not wrap
// while its width is still being found.
constexpr float kUnlimitedWidth = 1e9f;

/// Everything is solved for the widths first, since the height of a wrapped text follows from its width.
enum class Axis { X, Y };

template <class T>
T Pick(Axis axis, T forX, T forY) {
    return axis == Axis::X ? forX : forY;
}

float On(Axis axis, Vec2 v) {
    return Pick(axis, v.x, v.y);
}

Vec2 WithOn(Axis axis, Vec2 v, float value) {
    return Pick(axis, Vec2{value, v.y}, Vec2{v.x, value});
}

// What an element asks for along one axis. `flexible` is a weight for sharing spare room, not a
// length.
struct Demand {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

Demand DemandOf(UiRect& rect, Axis axis);

// The size delta is only what comes on top of the part the anchors span. With a current size of
// 300 and a delta of 100 the anchors give 200, so a resize to 250 sets the delta to 50.
void Resize(UiRect& rect, Axis axis, float size) {
    const float fromAnchors = On(axis, rect.CurrentSize() - rect.SizeDelta());
    rect.SetSizeDelta(WithOn(axis, rect.SizeDelta(), size - fromAnchors));
}

/// One layout group, seen along one axis. Distances count from the left or from the top.
class Group {
public:
    // The element must have a layout group; its settings are referred to, not copied.
    Group(UiRect& rect, Axis axis) : _rect(rect), _settings(rect.GetParts().layout->settings), _axis(axis) {}

    // Adds the children up along the line and takes the largest across it. The gap is zero before
    // the first child, so spacing falls only between children: preferred sizes 50 and 30, spacing
    // 10 and margins of 5 on each side make 100.
    Demand Total() const {
        Demand total;
        float gap = 0;
        ForEachChild([&](UiRect&, Demand child) {
            if (IsMainAxis()) {
                total = {total.min + gap + child.min, total.preferred + gap + child.preferred,
                         total.flexible + child.flexible};
            } else {
                total = {std::max(total.min, child.min), std::max(total.preferred, child.preferred),
                         std::max(total.flexible, child.flexible)};
            }
            gap = _settings.spacing;
        });
        return {total.min + Margins(), total.preferred + Margins(), total.flexible};
    }

    void Arrange() const { IsMainAxis() ? ArrangeInLine() : ArrangeAcross(); }

private:
    // A row has its main axis along X and a column along Y, so a column seen along X is arranged
    // across.
    bool IsMainAxis() const { return (_settings.direction == LayoutSettings::Direction::Row) == (_axis == Axis::X); }
    bool Controls() const { return Pick(_axis, _settings.controlWidth, _settings.controlHeight); }
    float Start() const { return Pick(_axis, _settings.padding.left, _settings.padding.top); }
    float Margins() const { return Start() + Pick(_axis, _settings.padding.right, _settings.padding.bottom); }
    // Y is turned over because distances here count from the top.
    float Alignment() const { return Pick(_axis, FractionOf(_settings.align).x, 1 - FractionOf(_settings.align).y); }

    template <class Visit>
    void ForEachChild(Visit visit) const {
        for (UiRect* child : _rect.GetParts().children) {
            const LayoutElement* element = child->GetParts().element;
            if (element && element->sizes.ignored) continue;
            const float own = On(_axis, child->SizeDelta());
            // A child whose size is not controlled asks for exactly its own size as both minimum
            // and preferred, so the share of a tight room cannot shrink it.
            Demand demand = Controls() ? DemandOf(*child, _axis) : Demand{own, own, 0};
            if (Pick(_axis, _settings.expandWidth, _settings.expandHeight))
                demand.flexible = std::max(demand.flexible, 1.0f);
            visit(*child, demand);
        }
    }

    // Room above the preferred total goes to the flexible children by weight, or, when there are
    // none, moves the whole line by the alignment. Below that total, cells lie between minimum and
    // preferred by one common fraction: totals of 60 and 100 in a room of 80 put each child
    // halfway. Margins and gaps are in both the totals and the room, so they cancel out.
    void ArrangeInLine() const {
        const float room = On(_axis, _rect.CurrentSize());
        const Demand total = Total();
        const float spare = std::max(0.0f, room - total.preferred);
        const float towardsPreferred = InverseLerp(total.min, total.preferred, room);
        const float sparePerShare = total.flexible > 0 ? spare / total.flexible : 0;
        float position = Start() + (total.flexible > 0 ? 0 : spare * Alignment());
        ForEachChild([&](UiRect& child, Demand demand) {
            const float cell = Lerp(demand.min, demand.preferred, towardsPreferred) + demand.flexible * sparePerShare;
            Place(child, position, cell);
            position += cell + _settings.spacing;
        });
    }

    void ArrangeAcross() const {
        const float room = On(_axis, _rect.CurrentSize()) - Margins();
        ForEachChild([&](UiRect& child, Demand demand) {
            // A flexible child takes the full room and another at most its preferred size, but the
            // minimum wins even when it overflows the room.
            const float cell = std::max(demand.min, demand.flexible > 0 ? room : std::min(room, demand.preferred));
            Place(child, Start() + (room - cell) * Alignment(), cell);
        });
    }

    // An uncontrolled child keeps its size and is aligned within its cell. Positions go to the
    // pivot, and Y is negative below the top: a start of 10, a size of 40 and a pivot at 0.5 give
    // -30.
    void Place(UiRect& child, float cellStart, float cell) const {
        const float size = Controls() ? cell : On(_axis, child.SizeDelta());
        const float start = cellStart + (cell - size) * Alignment();
        const float pivotAt = Pick(_axis, start + size * child.Pivot().x, -start - size * (1 - child.Pivot().y));
        // With both anchors on the parent's top left corner they span nothing, so the size delta
        // set next is the whole size.
        child.SetAnchors({0, 1}, {0, 1});
        child.SetSizeDelta(WithOn(_axis, child.SizeDelta(), size));
        child.SetAnchoredPosition(WithOn(_axis, child.AnchoredPosition(), pivotAt));
    }

    UiRect& _rect;
    const LayoutSettings& _settings;
    Axis _axis;
};

// The element's own group comes before its graphic, and sizes given by a `LayoutElement` override
// either. The preferred size is never below the minimum: 80 and 50 give 80. For heights the
// graphic is measured at the current width, which the first walk has already settled.
Demand DemandOf(UiRect& rect, Axis axis) {
    const UiRect::Parts& parts = rect.GetParts();
    const LayoutSizes given = parts.element ? parts.element->sizes : LayoutSizes{};
    Demand demand;
    if (parts.layout) {
        demand = Group(rect, axis).Total();
    } else if (parts.graphic) {
        demand.preferred = On(axis, parts.graphic->NaturalSize(Pick(axis, kUnlimitedWidth, rect.CurrentSize().x)));
    }
    demand.min = Pick(axis, given.minWidth, given.minHeight).value_or(demand.min);
    demand.preferred =
        std::max(demand.min, Pick(axis, given.preferredWidth, given.preferredHeight).value_or(demand.preferred));
    demand.flexible = Pick(axis, given.flexibleWidth, given.flexibleHeight).value_or(demand.flexible);
    return demand;
}

void KeepAspect(UiRect& rect, const AspectFitter& aspect) {
    const Vec2 size = rect.CurrentSize();
    switch (aspect.mode) {
        // A height of 100 at a ratio of 1.5 gives a width of 150.
        case AspectFitter::Mode::HeightControlsWidth: return Resize(rect, Axis::X, size.y * aspect.ratio);
        case AspectFitter::Mode::WidthControlsHeight: return Resize(rect, Axis::Y, size.x / aspect.ratio);
    }
}

// The order matters: fitter and aspect set this element's size, the group divides that size, and
// only then can the children arrange their own.
void Solve(UiRect& rect, Axis axis) {
    const UiRect::Parts& parts = rect.GetParts();
    if (parts.fitter && Pick(axis, parts.fitter->fitsWidth, parts.fitter->fitsHeight))
        Resize(rect, axis, DemandOf(rect, axis).preferred);
    if (parts.aspect) KeepAspect(rect, *parts.aspect);
    if (parts.layout) Group(rect, axis).Arrange();
    for (UiRect* child : parts.children) Solve(*child, axis);
}

class Fingerprint {
public:
    std::uint64_t value = 0;

    // Only elements with layout parts, or directly inside a group, are digested, but the walk
    // still passes through the others. Each child's size is derived from the size handed down.
    void Walk(UiRect& rect, Vec2 size, bool inGroup) {
        const UiRect::Parts& parts = rect.GetParts();
        if (inGroup || parts.layout || parts.fitter || parts.aspect) AddElement(rect, size);
        for (UiRect* child : parts.children) Walk(*child, child->SizeIn(size), parts.layout != nullptr);
    }

private:
    void AddElement(UiRect& rect, Vec2 size) {
        const UiRect::Parts& parts = rect.GetParts();
        Add(rect.Id(), size.x, size.y, rect.Pivot().x, rect.Pivot().y, parts.graphic ? parts.graphic->Revision() : -1);
        if (parts.fitter) Add(parts.fitter->fitsWidth, parts.fitter->fitsHeight);
        if (parts.aspect) Add(static_cast<int>(parts.aspect->mode), parts.aspect->ratio);
        if (parts.element) {
            const LayoutSizes& s = parts.element->sizes;
            Add(s.minWidth, s.minHeight, s.preferredWidth, s.preferredHeight, s.flexibleWidth, s.flexibleHeight,
                s.ignored);
        }
        if (parts.layout) {
            const LayoutSettings& s = parts.layout->settings;
            Add(static_cast<int>(s.direction), static_cast<int>(s.align), s.spacing, s.controlWidth, s.controlHeight);
            Add(s.expandWidth, s.expandHeight, s.padding.left, s.padding.right, s.padding.top, s.padding.bottom);
        }
    }

    // Each value is mixed into the running state, so order counts as well as content. The added 1
    // lets a zero change even an empty state, and multiplying by an odd number loses no bits of a
    // 64-bit state.
    template <class... Values>
    void Add(Values... values) {
        constexpr std::uint64_t kOddMultiplier = 0x9E3779B97F4A7C15U;
        ((value = (std::rotl(value, 23) + Bits(values) + 1) * kOddMultiplier), ...);
    }
    static std::uint32_t Bits(int number) { return static_cast<std::uint32_t>(number); }
    static std::uint32_t Bits(float number) { return std::bit_cast<std::uint32_t>(number); }
    // An absent size counts as -1, which keeps it apart from a given 0.
    static std::uint32_t Bits(std::optional<float> number) { return Bits(number.value_or(-1)); }
};

} // namespace

void SolveLayout(UiRect& top) {
    Solve(top, Axis::X);
    Solve(top, Axis::Y);
}

std::uint64_t LayoutFingerprint(UiRect& top) {
    Fingerprint fingerprint;
    fingerprint.Walk(top, top.CurrentSize(), false);
    return fingerprint.value;
}

} // namespace Quillmere
