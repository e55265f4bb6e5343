#pragma once

#include "engine/core/Json.h"

namespace Quillmere {

/// Adds "lights" and "vehicles" to the reply of the `state` command.
void DescribeTraffic(Json& state);

} // namespace Quillmere
