#pragma once

#include <functional>
#include <memory>

#include "engine/locale/Locale.h"
#include "engine/scene/SceneObject.h"

namespace Quillmere {
class Button;
class Text;
} // namespace Quillmere

/// The message card: a title, a body and one or two buttons. It shows at once, and the first press runs that button's
/// callback and removes the card.
namespace Quillmere::UI::TutorialPopupBuilder {

struct Refs {
    Ref<SceneObject> panel;
    Ref<Button> continueButton;
    Ref<Button> secondaryButton;
    Ref<Text> title;
    Ref<Text> body;
    /// For the caller to set after the build. They may build the next card.
    std::function<void()> onContinue;
    std::function<void()> onSecondary;
};

/// The card shares the record, so the caller need not keep it.
std::shared_ptr<Refs> Build(ObjectArg parent, const LocalizedText& title, const LocalizedText& body);
std::shared_ptr<Refs> BuildWithSecondary(ObjectArg parent, const LocalizedText& title, const LocalizedText& body,
                                         const LocalizedText& secondaryLabel);

} // namespace Quillmere::UI::TutorialPopupBuilder
