#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {
class Image;
} // namespace Quillmere

namespace Quillmere::UI {

/// A handful of coins that spin up out of a button and fade. It takes no touches, and removes itself.
class CoinFlyUpEffect : public Component {
public:
    /// The greater the reward, the more coins. Nothing happens for a button outside a canvas.
    static void Create(ObjectArg button, int reward);

private:
    void CreateSingleCoin(int index, int coins);
    static Routine AnimateCoin(Ref<Image> coin, Vec2 end);
};

} // namespace Quillmere::UI
