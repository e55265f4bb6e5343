/*
 * Gives the overlays their shared base: a black, stretched root that starts hidden, and helpers
 * that add the board, lines and buttons in one style. Derived constructors call AddPanel first,
 * then hand its panel to the other helpers.
 */
#include "game/play/hud/overlays/Overlay.h"

namespace Quillmere {

namespace {

constexpr float kSideMargin = 16;
/// Some texts and buttons reach the panel's very edge, so its board stands off from it.
constexpr float kBoardOverhang = 56;

} // namespace

Overlay::Overlay(ObjectArg canvas, std::string_view name, float dimming)
    : _root(&Ui::Panel(canvas, name, Colors::kBlack.WithAlpha(dimming)).Stretch().Hidden().Object()) {}

void Overlay::Show() const {
    Ui::OpenInFront(_root);
}

Ui::Element<Image> Overlay::AddPanel(std::string_view name) const {
    return Ui::Board(_root, name, kBoardOverhang).Untouchable();
}

Ui::Element<Text> Overlay::AddLine(ObjectArg panel, std::string_view name, float bottom, float top, float size) {
    const auto line = Ui::Label(panel, name).Size(size).NoWrap().ShrinkToFit().Untouchable();
    // Heights are fractions of the panel counted from its bottom, and callers give neighbouring
    // lines ranges that don't overlap.
    return line.Anchors({0, bottom}, {1, top}).Offsets({kSideMargin, 0}, {-kSideMargin, 0});
}

Ui::Element<Button> Overlay::AddButton(ObjectArg panel, const Choice& choice) {
    const auto button =
        Ui::TextButton(panel, choice.name, choice.label, {.fontSize = choice.labelSize, .face = choice.color});
    Ui::LabelOf(button).NoWrap().Object().SetName(choice.labelName);
    return button;
}

} // namespace Quillmere
