/*
 * Builds the missions page with its heading, close icon and list. The names "MissionsModal" and
 * "ContentRoot" are part of the contract, since the main menu uses them to find the page again and
 * refresh its list.
 */
#include "game/menu/missions/MissionsModalBuilder.h"

#include "game/foundation/ui/Kit.h"
#include "game/menu/missions/MissionsPanelBuilder.h"

namespace Quillmere::UI::Menu::MissionsModalBuilder {

Refs Build(ObjectArg parent) {
    const auto modal = Ui::Page(parent, "MissionsModal");
    Ui::Heading(modal, "Title", {"UI", "missions_title", "MISIONES"}, 84, 0.86f, 0.98f);
    const auto content = Ui::Group(modal, "ContentRoot").Anchors({0.08f, 0.12f}, {0.92f, 0.84f});
    MissionsPanelBuilder::Build(content);
    const auto close = Ui::CloseIcon(modal, "CloseMissionsIcon").At({-24, -24});
    return {.panel = &modal.Object(), .closeButton = close, .content = content};
}

} // namespace Quillmere::UI::Menu::MissionsModalBuilder
