#pragma once

#include "engine/render/Sprite.h"

namespace Quillmere::UI {

/// A component whose close icon the other screens borrow, as they do the inspection sheet's.
class CloseSpriteSource {
public:
    /// May be empty.
    virtual Sprite CloseSprite() const = 0;

protected:
    ~CloseSpriteSource() = default;
};

namespace UIAssetUtils {

/// Never empty: that of a source in the scene, a shipped sprite with a fitting name, or the generated one.
Sprite ResolveCloseSprite();
/// A white cross, made on first use.
Sprite CreateFallbackCloseSprite();

} // namespace UIAssetUtils

} // namespace Quillmere::UI
