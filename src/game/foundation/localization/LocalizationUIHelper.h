#pragma once

#include "engine/locale/Locale.h"
#include "engine/scene/Ref.h"

namespace Quillmere {

class Button;
class Text;

namespace LocalizationUIHelper {

/// Binds a text, if there is one, to a table entry. A missing translation shows the key.
void LocalizeText(Ref<Text> text, const LocalizedText& entry);
/// The same for a button's label, which is made when the button has none.
void LocalizeButton(Ref<Button> button, const LocalizedText& entry);

} // namespace LocalizationUIHelper

} // namespace Quillmere
