#pragma once

#include "engine/device/Screen.h"

namespace Quillmere {

/// Keeps a phone upright. It counts only before the window opens.
inline void LockToPortrait() {
    Screen().portraitOnly = true;
}

} // namespace Quillmere
