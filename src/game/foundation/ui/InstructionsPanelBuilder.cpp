/*
 * Builds the how-to-play dialog from a heading, a card with the body text and a close button, and
 * returns the references its caller needs.
 */
#include "game/foundation/ui/InstructionsPanelBuilder.h"

#include "game/foundation/ui/Kit.h"

namespace Quillmere::UI::Menu::InstructionsPanelBuilder {

Refs Build(ObjectArg parent, std::string_view instructionsText, Sprite closeIcon) {
    const auto panel = Ui::Dialog(parent, "InstructionsPanel");
    Ui::Heading(panel, "InstrTitle", {"UI", "howto_title", "¿CÓMO JUGAR?"});
    const auto box = Ui::Card(panel, "InstrBodyContainer").Anchors({0.08f, 0.08f}, {0.92f, 0.88f});
    const auto body = Ui::Label(box, "InstrBody", {"UI", "howto_body", instructionsText}).Size(60);
    // Shrinks long text to fit. Horizontally the label spans 96% of the card, less 16 units on
    // either side.
    body.Aligned(Align::TopLeft).ShrinkToFit().Anchors({0.02f, 0.05f}, {0.98f, 0.95f}).Offsets({16, 0}, {-16, 0});
    return {&panel.Object(), Ui::CloseIcon(panel, "InstrCloseButton", {}, std::move(closeIcon)), body};
}

} // namespace Quillmere::UI::Menu::InstructionsPanelBuilder
