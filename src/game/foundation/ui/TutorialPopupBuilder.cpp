#include "game/foundation/ui/TutorialPopupBuilder.h"

#include "game/foundation/ui/Kit.h"

namespace Quillmere::UI::TutorialPopupBuilder {

namespace {

constexpr Ui::ButtonStyle kContinueStyle{.fontSize = 72, .face = Palette::kGreen};
constexpr Ui::ButtonStyle kSecondaryStyle{.fontSize = 72, .face = Palette::kRed};

void Dismiss(const Refs& refs, std::function<void()>& callback) {
    if (!refs.panel || !refs.continueButton->interactable) return;
    refs.continueButton->interactable = false;
    if (refs.secondaryButton) refs.secondaryButton->interactable = false;
    refs.panel->Hide();
    if (const auto run = std::exchange(callback, nullptr)) run();
    if (refs.panel) refs.panel->Destroy();
}

} // namespace

std::shared_ptr<Refs> Build(ObjectArg parent, const LocalizedText& title, const LocalizedText& body) {
    const auto panel = Ui::Board(parent, "TutorialPopup").Anchors({0.08f, 0.18f}, {0.92f, 0.82f});
    panel.With<CanvasGroup>();

    auto refs = std::make_shared<Refs>();
    refs->panel = &panel.Object();
    refs->title = Ui::Label(panel, "Title", title).Size(82).ShrinkToFit().Anchors({0.06f, 0.68f}, {0.94f, 0.9f});
    refs->body = Ui::Label(panel, "Body", body)
                     .Size(58)
                     .Aligned(Align::TopLeft)
                     .ShrinkToFit()
                     .Anchors({0.06f, 0.28f}, {0.94f, 0.68f});
    refs->continueButton =
        Ui::TextButton(panel, "ContinueButton", {"UI", "common_continue", "CONTINUAR"}, kContinueStyle)
            .Anchors({0.15f, 0.06f}, {0.85f, 0.18f})
            .OnClick([refs] { Dismiss(*refs, refs->onContinue); });
    return refs;
}

std::shared_ptr<Refs> BuildWithSecondary(ObjectArg parent, const LocalizedText& title, const LocalizedText& body,
                                         const LocalizedText& secondaryLabel) {
    auto refs = Build(parent, title, body);
    refs->secondaryButton = Ui::TextButton(refs->panel, "SecondaryButton", secondaryLabel, kSecondaryStyle)
                                .Anchors({0.15f, 0.2f}, {0.85f, 0.32f})
                                .OnClick([refs] { Dismiss(*refs, refs->onSecondary); });
    // The body's box reaches under that button, and its text must not.
    Ui::Edit(refs->body).Offsets({0, 64}, {});
    return refs;
}

} // namespace Quillmere::UI::TutorialPopupBuilder
