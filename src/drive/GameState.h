#pragma once

#include "engine/core/Json.h"

namespace Quillmere {

/// The running game as the `state` command reports it.
Json DescribeGameState();

} // namespace Quillmere
