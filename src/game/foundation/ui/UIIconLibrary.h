#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Singleton.h"

namespace Quillmere {

/// The icons that several screens share. It is authored in the scenes, and any icon may be empty.
class UIIconLibrary : public Singleton<UIIconLibrary> {
public:
    Sprite soundIcon;
    Sprite vibrationIcon;
    Sprite disabledOverlayIcon;
    Sprite languageEsIcon;
    Sprite languageEnIcon;
    Sprite closeIcon;
    Sprite currencyIcon;

    /// Also finds one that its scene has not created yet. Absent when there is none.
    static Ref<UIIconLibrary> GetOrFind();
    /// One icon, or none without a library: `IconOf(&UIIconLibrary::currencyIcon)`.
    static Sprite IconOf(Sprite UIIconLibrary::* icon);

    void Describe(Schema& schema) override;

private:
    void OnCreate() override { ClaimLastingInstance(); }
};

} // namespace Quillmere
