/*
 * Gives screens one way to reach the shared icons, through the claimed instance or else a search.
 */
#include "game/foundation/ui/UIIconLibrary.h"

#include "engine/scene/Find.h"
#include "engine/scene/Schema.h"

namespace Quillmere {

Ref<UIIconLibrary> UIIconLibrary::GetOrFind() {
    // The search result is not stored, so each call searches again until an instance is claimed.
    return Instance() ? Instance() : Find<UIIconLibrary>();
}

Sprite UIIconLibrary::IconOf(Sprite UIIconLibrary::* icon) {
    const Ref<UIIconLibrary> library = GetOrFind();
    return library ? (*library).*icon : Sprite();
}

void UIIconLibrary::Describe(Schema& schema) {
    schema.Field("soundIcon", soundIcon).Field("vibrationIcon", vibrationIcon);
    schema.Field("languageEsIcon", languageEsIcon).Field("languageEnIcon", languageEnIcon);
    schema.Field("disabledOverlayIcon", disabledOverlayIcon);
    schema.Field("closeIcon", closeIcon).Field("currencyIcon", currencyIcon);
}

} // namespace Quillmere
