#include "game/menu/name/NamePanelBuilder.h"

#include "engine/ui/TextField.h"
#include "game/foundation/ui/Kit.h"

namespace Quillmere::UI::Menu::NamePanelBuilder {

namespace {

Ui::Element<TextField> NameField(ObjectArg panel) {
    const auto field = Ui::Panel(panel, "Input", {1, 1, 1, 0.12f}).With<TextField>();
    Ui::Border(field);
    const auto area = Ui::Group(field, "Text Area").Anchors({0.02f, 0.1f}, {0.98f, 0.9f});
    const auto hint = Ui::Label(area, "Placeholder", {"UI", "namepanel_placeholder", "Introduce tu nombre"});
    field->placeholder = hint.Tint({1, 1, 1, 0.5f}).Size(54).Aligned(Align::Left).Stretch();
    field->textView = Ui::Label(area, "Text").Size(54).Aligned(Align::Left).Stretch();
    return field;
}

} // namespace

Refs Build(ObjectArg parent, Sprite closeIconOverride) {
    const auto panel = Ui::Dialog(parent, "NamePanel");
    const auto title = Ui::Heading(panel, "Title", {"UI", "namepanel_title", "TU NOMBRE"}, 100);
    title.Anchors({0.1f, 0.8f}, {0.9f, 0.9f});
    const auto input = NameField(panel).Anchors({0.12f, 0.55f}, {0.88f, 0.68f});
    const auto save = Ui::TextButton(panel, "SaveButton", {"UI", "namepanel_save", "GUARDAR"}, {.fontSize = 84});
    save.Anchors({0.18f, 0.12f}, {0.82f, 0.24f});
    const auto close = Ui::CloseIcon(panel, "CloseNamePanelIcon", "name_change", std::move(closeIconOverride));
    return {&panel.Object(), input, save, close, title, input->placeholder};
}

} // namespace Quillmere::UI::Menu::NamePanelBuilder
