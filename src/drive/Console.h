#pragma once

#include <string_view>

#include "engine/core/Json.h"

namespace Quillmere {

class Driver;

/// Carries out one line of the driver's command language (see docs/driver.md). The reply holds "ok", and "error" when
/// that is false.
Json RunConsoleCommand(Driver& driver, std::string_view line);

} // namespace Quillmere
