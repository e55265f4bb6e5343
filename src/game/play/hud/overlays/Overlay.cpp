#include "game/play/hud/overlays/Overlay.h"

#include "game/foundation/ui/Kit.h"

namespace Quillmere {

namespace {

constexpr float kSideMargin = 16;

} // namespace

Overlay::Overlay(ObjectArg canvas, std::string_view name, float dimming)
    : _root(&Ui::Panel(canvas, name, Colors::kBlack.WithAlpha(dimming)).Stretch().Hidden().Object()) {}

void Overlay::Show() const {
    Ui::OpenInFront(_root);
}

Ui::Element<Image> Overlay::AddPanel(std::string_view name, float opacity) const {
    return Ui::Panel(_root, name, {0.1f, 0.1f, 0.1f, opacity}).Untouchable();
}

Ui::Element<Text> Overlay::AddLine(ObjectArg panel, std::string_view name, float bottom, float top, float size) {
    const auto line = Ui::Label(panel, name).Size(size).NoWrap().ShrinkToFit().Untouchable();
    return line.Anchors({0, bottom}, {1, top}).Offsets({kSideMargin, 0}, {-kSideMargin, 0});
}

Ui::Element<Button> Overlay::AddButton(ObjectArg panel, const Choice& choice) {
    const auto face = Ui::Panel(panel, choice.name, choice.color);
    Ui::Border(face);
    const auto label =
        Ui::Label(face, choice.labelName, choice.label).Size(choice.labelSize).ShrinkToFit().Untouchable();
    label.Stretch().Offsets({kSideMargin, 0}, {-kSideMargin, 0});
    return face.With<Button>();
}

} // namespace Quillmere
