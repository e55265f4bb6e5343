#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace Quillmere {
class Button;
class Text;
} // namespace Quillmere

/// Small popups, whose texts come from the table "UI". They are built hidden and unwired: the caller shows the
/// panel, gives the buttons their handlers and removes it again.
namespace Quillmere::UI::ModalPopupBuilder {

struct Refs {
    Ref<SceneObject> panel;
    Ref<Text> messageText;
    /// The only button of a message, and the accept button of a confirmation.
    Ref<Button> closeButton;
    Ref<Button> cancelButton;
};

Refs Build(ObjectArg parent, std::string_view messageKey, std::string_view messageFallback);
Refs BuildConfirm(ObjectArg parent, std::string_view messageKey, std::string_view messageFallback,
                  std::string_view acceptKey = "common_accept", std::string_view acceptFallback = "ACEPTAR",
                  std::string_view cancelKey = "common_cancel", std::string_view cancelFallback = "CANCELAR");

} // namespace Quillmere::UI::ModalPopupBuilder
