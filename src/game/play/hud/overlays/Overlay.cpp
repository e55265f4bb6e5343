#include "game/play/hud/overlays/Overlay.h"

#include "game/foundation/ui/Kit.h"

namespace Quillmere {

namespace {

constexpr float kSideMargin = 16;
constexpr float kFrameMargin = 36;
constexpr Color kFrameColor{0.36f, 0.38f, 0.44f, 1};

} // namespace

Overlay::Overlay(ObjectArg canvas, std::string_view name, float dimming)
    : _root(&Ui::Panel(canvas, name, Colors::kBlack.WithAlpha(dimming)).Stretch().Hidden().Object()) {}

void Overlay::Show() const {
    Ui::OpenInFront(_root);
}

Ui::Element<Image> Overlay::AddPanel(std::string_view name, float opacity) const {
    const Color face{0.1f, 0.1f, 0.1f, opacity};
    const auto panel = Ui::Panel(_root, name, face).Untouchable();
    // Some texts and buttons reach the panel's very edge, so its frame stands off from it.
    Ui::Border(Ui::Panel(panel, "Frame", kFrameColor).Untouchable().Inset(-kFrameMargin), face);
    return panel;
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
