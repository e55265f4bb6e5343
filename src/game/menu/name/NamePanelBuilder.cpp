/*
 * Builds the dialog in which the player enters a name. NameField puts together the framed input
 * with its hint and its text, and Build sets it between the title and the save button and adds a
 * badge and a close icon. The save button gets no handler here; the caller receives it in Refs
 * along with the input.
 */
#include "game/menu/name/NamePanelBuilder.h"

#include "engine/ui/TextField.h"
#include "game/foundation/ui/Kit.h"

namespace Quillmere::UI::Menu::NamePanelBuilder {

namespace {

Ui::Element<TextField> NameField(ObjectArg panel) {
    const auto field = Ui::Card(panel, "Input").With<TextField>();
    Ui::Frame(field, "Border", Palette::kCream).Stretch();
    // Both texts lie in this inset area, so they start at the same place and keep clear of the
    // border.
    const auto area = Ui::Group(field, "Text Area").Anchors({0.02f, 0.1f}, {0.98f, 0.9f}).SizeDelta({-48, 0});
    const auto hint = Ui::Label(area, "Placeholder", {"UI", "namepanel_placeholder", "Introduce tu nombre"});
    // Build hands this hint out again as part of Refs, so it has to be set before the field is
    // returned.
    field->placeholder = hint.Tint(Palette::kMutedText).Size(54).Aligned(Align::Left).Stretch();
    field->textView = Ui::Label(area, "Text").Size(54).Aligned(Align::Left).Stretch();
    return field;
}

} // namespace

Refs Build(ObjectArg parent, Sprite closeIconOverride) {
    const auto panel = Ui::Dialog(parent, "NamePanel");
    const auto title = Ui::Heading(panel, "Title", {"UI", "namepanel_title", "TU NOMBRE"}, 100, 0.8f, 0.9f);
    const auto input = NameField(panel).Anchors({0.12f, 0.55f}, {0.88f, 0.68f});
    Ui::Icon(panel, "Badge", Sprite::Load("shop/badge")).Anchors({0.3f, 0.29f}, {0.7f, 0.5f}).Untouchable();
    const auto save = Ui::TextButton(panel, "SaveButton", {"UI", "namepanel_save", "GUARDAR"},
                                     {.fontSize = 84, .face = Palette::kGreen});
    save.Anchors({0.18f, 0.12f}, {0.82f, 0.24f});
    const auto close = Ui::CloseIcon(panel, "CloseNamePanelIcon", "name_change", std::move(closeIconOverride));
    // The values are given by position, so their order has to follow that of the fields in Refs.
    return {&panel.Object(), input, save, close, title, input->placeholder};
}

} // namespace Quillmere::UI::Menu::NamePanelBuilder
