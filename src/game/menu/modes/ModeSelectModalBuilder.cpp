/*
 * Builds the page of mode buttons and sets which of them can be pressed and what they do. Build
 * creates the parts and reads them back through FromExisting, so a new page and one found later
 * yield the same Refs. WireDefaultHandlers touches only the click handlers, UnlockModes and
 * ApplyFirstTimeState only the availability and the hint, so they can be called in either order.
 * Parts that are absent are skipped throughout.
 */
#include "game/menu/modes/ModeSelectModalBuilder.h"

#include <array>

#include "game/foundation/localization/UILocalizationUtils.h"
#include "game/foundation/ui/Kit.h"
#include "game/foundation/ui/PartAt.h"

namespace Quillmere::UI::Menu::ModeSelectModalBuilder {

using Game::GameMode;

namespace {

constexpr Color kModeFace = Palette::kGreen;

struct ModeButton {
    std::string_view name;
    std::string_view key;
    std::string_view fallback;
    /// Its lower and upper edge, as fractions of the page.
    float bottom = 0;
    float top = 0;
    Color face = Palette::kBlue;
};

// From top to bottom, each button takes 0.1 of the page's height with a gap of 0.02 below it. The
// names must match those in FromExisting, or the button is built but never wired.
constexpr std::array kButtons{
    ModeButton{"ArcadeButton", "mode_arcade", "ARCADE", 0.68f, 0.78f, kModeFace},
    ModeButton{"NivelesButton", "mode_levels", "NIVELES", 0.56f, 0.66f},
    ModeButton{"RetosButton", "mode_challenges", "RETOS", 0.44f, 0.54f},
    ModeButton{"ZenButton", "mode_zen", "SIN PRISA", 0.32f, 0.42f, kModeFace},
    ModeButton{"TutorialButton", "mode_tutorial", "TUTORIAL", 0.2f, 0.3f},
    ModeButton{"MisionesButton", "mode_missions", "MISIONES", 0.08f, 0.18f, Palette::kAmber},
};

// The handler and its arguments are copied into the connection, so they outlive the Handlers they
// came from. An empty handler still clears the earlier ones and leaves the button without effect.
template <class Handler, class... Arguments>
void Wire(Ref<Button> button, const Handler& handler, Arguments... arguments) {
    if (!button) return;
    button->onClick.Clear();
    if (handler) button->onClick.Connect([handler, arguments...] { handler(arguments...); });
}

// The tutorial stays open in both states, as it is the way to unlock the rest. Levels and
// challenges change only whether they can be pressed, not their look, while arcade and zen also
// change their look and padlock.
void SetModesUnlocked(const Refs& refs, bool unlocked) {
    if (refs.tutorialBtn) refs.tutorialBtn->interactable = true;
    for (const auto& button : {refs.storyBtn, refs.challengesBtn}) {
        if (button) button->interactable = unlocked;
    }
    for (const auto& button : {refs.arcadeBtn, refs.zenBtn}) {
        if (!button) continue;
        Ui::SetAvailable(button, unlocked, kModeFace);
        if (const auto padlock = button->Object().FindChild("Padlock")) padlock->SetActive(!unlocked);
    }
}

} // namespace

Refs Build(ObjectArg parent) {
    const auto panel = Ui::Page(parent, "ModeSelectModal");
    Ui::Heading(panel, "Title", {"UI", "mode_select_title", "SELECCIONA MODO"}, 84, 0.86f, 0.98f);
    Ui::Label(panel, "Info", {"UI", "mode_select_hint", "Elige un modo para esta partida"})
        .Size(52)
        .ShrinkToFit()
        .Tint(Palette::kCream)
        .Anchors({0.08f, 0.8f}, {0.92f, 0.86f});
    for (const ModeButton& mode : kButtons) {
        Ui::TextButton(panel, mode.name, {"UI", mode.key, mode.fallback}, {.fontSize = 72, .face = mode.face})
            .Anchors({0.12f, mode.bottom}, {0.88f, mode.top});
    }
    Ui::CloseIcon(panel, "CloseModeSelectIcon").At({-24, -24});

    // The buttons must exist by now, since they are looked up by name. The panel was just built,
    // so the optional holds a value.
    const Refs refs = FromExisting(panel).value();
    // The padlocks start hidden, and SetModesUnlocked shows them while the modes are locked.
    for (const auto& button : {refs.arcadeBtn, refs.zenBtn})
        Ui::Icon(button, "Padlock", Sprite::Load("ui/lock")).Pin({0, 0.5f}, {40, 6}, {96, 96}).Untouchable().Hidden();
    // Only the look: these still answer, so that they can say that their modes are coming.
    for (const auto& button : {refs.storyBtn, refs.challengesBtn}) Ui::ShowAvailable(button, false, kModeFace);
    return refs;
}

std::optional<Refs> FromExisting(ObjectArg panel) {
    // Only a missing page gives nothing; a page that lacks some parts still gives Refs, with those
    // parts empty.
    if (!panel) return std::nullopt;
    return Refs{.panel = panel.Get(),
                .closeButton = PartAt<Button>(panel, "CloseModeSelectIcon"),
                .arcadeBtn = PartAt<Button>(panel, "ArcadeButton"),
                .storyBtn = PartAt<Button>(panel, "NivelesButton"),
                .challengesBtn = PartAt<Button>(panel, "RetosButton"),
                .tutorialBtn = PartAt<Button>(panel, "TutorialButton"),
                .zenBtn = PartAt<Button>(panel, "ZenButton"),
                .missionsBtn = PartAt<Button>(panel, "MisionesButton"),
                .title = PartAt<Text>(panel, "Title"),
                .info = PartAt<Text>(panel, "Info")};
}

void WireDefaultHandlers(const Refs& refs, const Handlers& handlers) {
    if (!refs.panel) return;
    Wire(refs.tutorialBtn, handlers.startMode, GameMode::Tutorial);
    Wire(refs.arcadeBtn, handlers.startMode, GameMode::Arcade);
    Wire(refs.zenBtn, handlers.startMode, GameMode::Zen);
    Wire(refs.missionsBtn, handlers.openMissions);
    // Leaving before Wire is what keeps the earlier handlers of these two buttons, since Wire
    // would clear them even for an empty handler.
    if (!handlers.comingSoon) return;
    Wire(refs.storyBtn, handlers.comingSoon, "levels");
    Wire(refs.challengesBtn, handlers.comingSoon, "challenges");
}

void ApplyFirstTimeState(const Refs& refs) {
    if (!refs.panel) return;
    // Levels and challenges are shut off here too, so they cannot even announce that they are
    // coming until UnlockModes is called.
    SetModesUnlocked(refs, false);
    UILocalizationUtils::ApplyLocalizedText(
        refs.info, {"UI", "mode_locked_until_tutorial", "Para poder empezar a jugar, primero completa el tutorial"});
}

void UnlockModes(const Refs& refs) {
    SetModesUnlocked(refs, true);
}

} // namespace Quillmere::UI::Menu::ModeSelectModalBuilder
