/*
 * Builds a card on a clear panel and ties each button to Dismiss, which hides the card, runs that
 * button's callback and then destroys the panel. The click handlers share ownership of the record
 * and read the callback out of it at the press, so a callback set after the build still counts.
 * The version with two buttons builds the card with one button first, then moves the body and its
 * backing up to make room.
 */
#include "game/foundation/ui/TutorialPopupBuilder.h"

#include "game/foundation/ui/Kit.h"
#include "game/foundation/ui/PartAt.h"

namespace Quillmere::UI::TutorialPopupBuilder {

namespace {

constexpr Ui::ButtonStyle kContinueStyle{.fontSize = 72, .face = Palette::kGreen};
constexpr Ui::ButtonStyle kSecondaryStyle{.fontSize = 72, .face = Palette::kRed};

// The first press turns both buttons off, so a second press on either one returns at the guard.
void Dismiss(const Refs& refs, std::function<void()>& callback) {
    if (!refs.panel || !refs.continueButton->interactable) return;
    refs.continueButton->interactable = false;
    if (refs.secondaryButton) refs.secondaryButton->interactable = false;
    refs.panel->Hide();
    // The callback is taken out of the record before it runs, so it cannot run twice and what it
    // captured is released right after.
    if (const auto run = std::exchange(callback, nullptr)) run();
    // Checked again because the callback has run since the first check.
    if (refs.panel) refs.panel->Destroy();
}

} // namespace

std::shared_ptr<Refs> Build(ObjectArg parent, const LocalizedText& title, const LocalizedText& body) {
    // Only the board takes touches: past its edges the road can still be tapped, as the card's box reaches further.
    const auto panel =
        Ui::Panel(parent, "TutorialPopup", Colors::kClear).Anchors({0.08f, 0.18f}, {0.92f, 0.82f}).Untouchable();
    panel.With<CanvasGroup>();
    // The board leaves the traffic lights in view above it, and the vehicles at the line below it.
    Ui::Board(panel, "Board").Anchors({0, 0.3f}, {1, 0.9f});
    Ui::Card(panel, "Card").Anchors({0.035f, 0.45f}, {0.965f, 0.77f}).Untouchable();

    auto refs = std::make_shared<Refs>();
    refs->panel = &panel.Object();
    refs->title =
        Ui::Label(panel, "Title", title).Size(82).NoWrap().ShrinkToFit().Anchors({0.07f, 0.78f}, {0.93f, 0.88f});
    Ui::SignBehind(refs->title, 32);
    refs->body = Ui::Label(panel, "Body", body)
                     .Size(58)
                     .Aligned(Align::Left)
                     .ShrinkToFit()
                     .Anchors({0.07f, 0.46f}, {0.93f, 0.76f});
    refs->continueButton =
        Ui::TextButton(panel, "ContinueButton", {"UI", "common_continue", "CONTINUAR"}, kContinueStyle)
            .Anchors({0.15f, 0.33f}, {0.85f, 0.44f})
            .OnClick([refs] { Dismiss(*refs, refs->onContinue); });
    return refs;
}

std::shared_ptr<Refs> BuildWithSecondary(ObjectArg parent, const LocalizedText& title, const LocalizedText& body,
                                         const LocalizedText& secondaryLabel) {
    auto refs = Build(parent, title, body);
    refs->secondaryButton = Ui::TextButton(refs->panel, "SecondaryButton", secondaryLabel, kSecondaryStyle)
                                .Anchors({0.15f, 0.45f}, {0.85f, 0.56f})
                                .OnClick([refs] { Dismiss(*refs, refs->onSecondary); });
    // The second button reaches from 0.45 to 0.56 of the height, where the body used to start at
    // 0.46. The body now starts at 0.58 and its backing at 0.57.
    Ui::Edit(refs->body).Anchors({0.07f, 0.58f}, {0.93f, 0.76f});
    Ui::Edit(PartAt<Image>(refs->panel, "Card")).Anchors({0.035f, 0.57f}, {0.965f, 0.77f});
    return refs;
}

} // namespace Quillmere::UI::TutorialPopupBuilder
