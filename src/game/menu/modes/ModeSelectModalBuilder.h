#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "game/foundation/modes/GameMode.h"

namespace Quillmere {
class Button;
class Text;
} // namespace Quillmere

/// The page on which the player picks a mode. Closing only hides it, and its parts are found again by their names.
namespace Quillmere::UI::Menu::ModeSelectModalBuilder {

/// Parts that the page lacks are absent.
struct Refs {
    Ref<SceneObject> panel;
    Ref<Button> closeButton;
    Ref<Button> arcadeBtn;
    Ref<Button> storyBtn;
    Ref<Button> challengesBtn;
    Ref<Button> tutorialBtn;
    Ref<Button> zenBtn;
    Ref<Button> missionsBtn;
    Ref<Text> title;
    Ref<Text> info;
};

/// Any of them may be empty. None closes the page.
struct Handlers {
    std::function<void(Game::GameMode)> startMode;
    std::function<void()> openMissions;
    /// Gets "levels" or "challenges". Without it those two buttons keep the handlers they have.
    std::function<void(std::string_view slug)> comingSoon;
};

/// A hidden page of which only the close icon is wired.
Refs Build(ObjectArg parent);
std::optional<Refs> FromExisting(ObjectArg panel);
/// Replaces the buttons' earlier handlers.
void WireDefaultHandlers(const Refs& refs, const Handlers& handlers);

/// Leaves the tutorial as the only mode that can be picked, and says so.
void ApplyFirstTimeState(const Refs& refs);
/// Lets every mode's button be pressed.
void UnlockModes(const Refs& refs);

} // namespace Quillmere::UI::Menu::ModeSelectModalBuilder
