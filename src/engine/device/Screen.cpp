/*
 * Gives the engine its screen state, which is fetched through Local.
 */
#include "engine/device/Screen.h"

#include "engine/core/Local.h"

namespace Quillmere {

ScreenState& Screen() {
    return Local<ScreenState>();
}

} // namespace Quillmere
