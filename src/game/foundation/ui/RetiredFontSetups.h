#pragma once

#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "engine/scene/Component.h"

namespace Quillmere {

/// A component that `FontManager` has replaced. An old scene that names it still loads, with a warning.
template <class T>
class RetiredFontSetup : public Component {
private:
    void OnCreate() override {
        Log::Warning("[{}] Obsoleto: usa FontManager.SetupFontSystem y FontManager.ApplyFontToHierarchy.",
                     TypeName<T>());
    }
};

class FontQuickSetup : public RetiredFontSetup<FontQuickSetup> {};
class FontSetup : public RetiredFontSetup<FontSetup> {};

} // namespace Quillmere
