/*
 * Assembles a popup in two steps: BuildFrame makes the panel, card and message, then Build adds
 * one button or BuildConfirm adds two. The height at which the message starts is passed in, since
 * it must leave room for the buttons below. All parts are returned in Refs, and nothing else here
 * remembers them.
 */
#include "game/foundation/ui/ModalPopupBuilder.h"

#include "game/foundation/ui/Kit.h"

namespace Quillmere::UI::ModalPopupBuilder {

namespace {

constexpr Ui::ButtonStyle kButtonStyle{.fontSize = 54};
constexpr Ui::ButtonStyle kAcceptStyle{.fontSize = 54, .face = Palette::kGreen};
constexpr Ui::ButtonStyle kCancelStyle{.fontSize = 54, .face = Palette::kSlate};

Refs BuildFrame(ObjectArg parent, LocalizedText message, float messageBottom) {
    const auto panel = Ui::Popup(parent, "ModalPopup").Anchors({0.18f, 0.32f}, {0.82f, 0.74f});
    // The card starts 0.04 below the message. For Build that is 0.32 - 0.04 = 0.28, which clears
    // the button's top at 0.22.
    Ui::Card(panel, "Card").Anchors({0.05f, messageBottom - 0.04f}, {0.95f, 0.95f}).Untouchable();
    const auto text = Ui::Label(panel, "Message", std::move(message)).Size(64).ShrinkToFit();
    // Equal vertical offsets lift the box by 48 units without changing its height.
    text.Anchors({0.08f, messageBottom}, {0.92f, 0.78f}).Offsets({12, 48}, {-12, 48});
    return {.panel = &panel.Object(), .messageText = text};
}

} // namespace

Refs Build(ObjectArg parent, std::string_view messageKey, std::string_view messageFallback) {
    // A plain message never sets cancelButton, so callers must not count on it.
    Refs refs = BuildFrame(parent, {"UI", messageKey, messageFallback}, 0.32f);
    refs.closeButton = Ui::TextButton(refs.panel, "CloseButton", {"UI", "common_accept", "Cerrar"}, kButtonStyle)
                           .Anchors({0.32f, 0.08f}, {0.68f, 0.22f});
    return refs;
}

Refs BuildConfirm(ObjectArg parent, std::string_view messageKey, std::string_view messageFallback,
                  std::string_view acceptKey, std::string_view acceptFallback, std::string_view cancelKey,
                  std::string_view cancelFallback) {
    Refs refs = BuildFrame(parent, {"UI", messageKey, messageFallback}, 0.36f);
    refs.cancelButton = Ui::TextButton(refs.panel, "CancelButton", {"UI", cancelKey, cancelFallback}, kCancelStyle)
                            .Anchors({0.1f, 0.1f}, {0.46f, 0.24f});
    refs.closeButton = Ui::TextButton(refs.panel, "AcceptButton", {"UI", acceptKey, acceptFallback}, kAcceptStyle)
                           .Anchors({0.54f, 0.1f}, {0.9f, 0.24f});
    return refs;
}

} // namespace Quillmere::UI::ModalPopupBuilder
