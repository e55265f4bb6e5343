/*
 * Keeps the geometry of a ranking panel in one table of named boxes and applies it in two ways.
 * The `Ensure` functions look for a child by name and create it from its box when it is absent,
 * while `PlaceParts` moves only what is already there. Both go by the same names and fractions, so
 * a change to a `Part` reaches new and existing panels alike. Text cells pass through `Fit`, which
 * adds the side margins.
 */
#include "game/menu/ranking/RankingLayout.h"

#include "engine/ui/Mask.h"
#include "game/foundation/ui/Kit.h"
#include "game/foundation/ui/PartAt.h"

namespace Quillmere::UI::RankingLayout {

namespace {

constexpr float HeaderFontSize = 54;
constexpr float RowFontSize = 60;
constexpr float FooterFontSize = 46;
constexpr float RowHeight = 80;
constexpr float kTextMargin = 28;

// Fractions of a line's width.
constexpr float ColRankEnd = 0.2f;
constexpr float ColNameEnd = 0.7f;
// Lower than `ColNameEnd`, so the score's heading gets more width than the scores below it. Both
// columns end at 1 and are aligned right, so their right edges still agree.
constexpr float kHeaderNameEnd = 0.65f;
constexpr float FooterLabelEnd = 0.7f;

/// A child, and its box in fractions of its parent.
struct Part {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Heights count from the bottom: the footer takes 0.08 to 0.16, the list 0.18 to 0.81 and the
// header 0.82 to 0.89, so the three never overlap.
constexpr Part kHeader{"Header", {0.08f, 0.82f}, {0.92f, 0.89f}};
constexpr Part kHeaderRank{"HeaderRank", {0, 0}, {ColRankEnd, 1}};
constexpr Part kHeaderName{"HeaderName", {ColRankEnd, 0}, {kHeaderNameEnd, 1}};
constexpr Part kHeaderScore{"HeaderScore", {kHeaderNameEnd, 0}, {1, 1}};
constexpr Part kScroll{"Scroll", {0.08f, 0.18f}, {0.92f, 0.81f}};
constexpr Part kViewport{"Viewport", {0, 0}, {1, 1}};
constexpr Part kContent{"Content", {0, 1}, {1, 1}};
constexpr Part kFooter{"Footer", {0.08f, 0.08f}, {0.92f, 0.16f}};

/// One that exists keeps its place.
Ui::Element<UiRect> CreateChildRect(ObjectArg parent, const Part& part) {
    if (const auto existing = PartAt<UiRect>(parent, part.name)) return existing;
    return Ui::Group(parent, part.name).Anchors(part.min, part.max);
}

/// Fills a part's box, but keeps off the sides of the card or row that it is on.
Ui::Element<Text> Fit(Ui::Element<Text> text, const Part& part) {
    // Only a side that touches the parent's edge gets the margin. The rank column, from 0 to 0.2,
    // is moved in by 28 on the left and not on the right; a middle column gets none.
    const float left = part.min.x == 0 ? kTextMargin : 0;
    const float right = part.max.x == 1 ? kTextMargin : 0;
    return text.Anchors(part.min, part.max).Offsets({left, 0}, {-right, 0});
}

// An existing child is reused, but its anchors, alignment and size are set again, so for texts the
// box in `part` wins over an authored place.
Ui::Element<Text> EnsureTextChild(ObjectArg parent, const Part& part, Align align, float fontSize) {
    const auto text = CreateChildRect(parent, part).With<Text>();
    return Fit(text, part).Aligned(align).Size(fontSize).NoWrap().ShrinkToFit();
}

void Place(ObjectArg parent, const Part& part) {
    if (const auto rect = PartAt<UiRect>(parent, part.name)) Ui::Edit(rect).Anchors(part.min, part.max);
}

Ref<UiRect> EnsureContent(ObjectArg viewport) {
    // The box has no height of its own and hangs from the viewport's top edge. With the pivot at
    // the top, the content grows downwards as rows are added.
    const auto content = CreateChildRect(viewport, kContent).Pivot({0.5f, 1}).FitHeight();
    // Read before `Column` replaces the settings, so that padding set on an authored content
    // survives.
    const Padding padding = content.With<LayoutGroup>()->settings.padding;
    return content.Column({.padding = padding, .align = Align::Top, .expandWidth = true});
}

} // namespace

Header EnsureHeader(ObjectArg panel) {
    const auto header = CreateChildRect(panel, kHeader);
    return {EnsureTextChild(header, kHeaderRank, Align::Left, HeaderFontSize).Tint(Palette::kAmber),
            EnsureTextChild(header, kHeaderName, Align::Left, HeaderFontSize).Tint(Palette::kAmber),
            EnsureTextChild(header, kHeaderScore, Align::Right, HeaderFontSize).Tint(Palette::kAmber)};
}

Ref<UiRect> EnsureScrollArea(ObjectArg panel, Ref<UiRect> content) {
    // A missing list is made whole by `ScrollList`; the lines below then adopt it, or add what an
    // authored one lacks.
    if (!panel->FindChild(kScroll.name)) Ui::ScrollList(panel, kScroll.name).Anchors(kScroll.min, kScroll.max);
    const auto scroll = CreateChildRect(panel, kScroll).With<ScrollView>();
    const auto viewport = CreateChildRect(scroll, kViewport);
    viewport.With<Image>()->takesTouches = true;
    viewport.With<Mask>()->showsGraphic = false;
    scroll->viewport = viewport;
    // A content passed in is used as it is, without the pivot, fitting and column layout that
    // `EnsureContent` applies.
    scroll->content = content ? content : EnsureContent(viewport);
    return scroll->content;
}

Footer EnsureFooter(ObjectArg panel) {
    const auto footer = CreateChildRect(panel, kFooter);
    const auto cell = [&](const Part& part, Align align) {
        return EnsureTextChild(footer, part, align, FooterFontSize);
    };
    // Two lines of two cells: the position in the upper half and the score in the lower, each
    // split at 0.7 between label and value.
    return {cell({"MyPositionLabel", {0, 0.5f}, {FooterLabelEnd, 1}}, Align::Left),
            cell({"MyPositionValue", {FooterLabelEnd, 0.5f}, {1, 1}}, Align::Right),
            cell({"MyScoreLabel", {0, 0}, {FooterLabelEnd, 0.5f}}, Align::Left),
            cell({"MyScoreValue", {FooterLabelEnd, 0}, {1, 0.5f}}, Align::Right)};
}

Ref<Button> EnsureChangeNameButton(ObjectArg panel) {
    // An existing button is returned untouched, with its own place and label.
    if (const auto existing = panel->FindChild("ChangeNameButton")) return existing->Get<Button>();
    return Ui::TextButton(panel, "ChangeNameButton", {"UI", "ranking_change_name", "CAMBIAR NOMBRE"}, {.fontSize = 54})
        .Anchors({0.55f, 0.08f}, {0.92f, 0.16f});
}

Ref<SceneObject> CreateRow(ObjectArg content) {
    // Minimum and preferred height are equal, so the layout has no reason to squeeze rows as the
    // list grows.
    const auto row =
        Ui::Card(content, "Row", Palette::kRow).Sizes({.minHeight = RowHeight, .preferredHeight = RowHeight});
    EnsureTextChild(row, {"RankText", {0, 0}, {ColRankEnd, 1}}, Align::Left, RowFontSize);
    EnsureTextChild(row, {"NameText", {ColRankEnd, 0}, {ColNameEnd, 1}}, Align::Left, RowFontSize);
    EnsureTextChild(row, {"ScoreText", {ColNameEnd, 0}, {1, 1}}, Align::Right, RowFontSize);
    return &row.Object();
}

Ref<Button> FindCloseIcon(ObjectArg panel) {
    // Panels may use either name; "CloseRankingIcon" wins when both are there.
    const auto icon = PartAt<Button>(panel, "CloseRankingIcon");
    return icon ? icon : PartAt<Button>(panel, "CloseButton");
}

void PlaceParts(ObjectArg panel, Ref<Button> closeIcon) {
    if (closeIcon) Ui::Edit(closeIcon).Pin({1, 1}, {-24, -24}, {80, 80});
    for (const Part& part : {kScroll, kHeader, kFooter}) Place(panel, part);
    if (const auto header = panel->FindChild(kHeader.name)) {
        for (const Part& column : {kHeaderRank, kHeaderName, kHeaderScore}) {
            // The columns are refitted rather than just placed, because `Place` would leave out
            // the side margins.
            if (const auto text = PartAt<Text>(header, column.name)) Fit(text, column);
        }
    }
}

} // namespace Quillmere::UI::RankingLayout
