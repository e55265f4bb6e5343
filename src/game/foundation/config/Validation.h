#pragma once

#include <string_view>

#include "engine/core/Json.h"

// Every layer passes through one of two validations before it is merged. Each gives a new object that holds only known
// keys, and neither can fail: a malformed value gives the key's default.

namespace Quillmere::Config {

/// The game's own. A layer that looks complete has its missing keys filled with defaults; a partial one keeps only what
/// it names, and the chance of emergency vehicles, which is always written.
Json Validate(const Json& raw);

/// That of `RemoteConfigService`: every number is written and limited, and the traffic lights are unknown.
Json ValidateStrictly(const Json& raw);
bool IsStrictlyValidated(std::string_view key);

/// Writes a layer's value as it stands, or the fallback when the layer lacks the key.
void CopyIfExists(const Json& raw, Json& target, std::string_view key, const Json& fallback);

/// Both lane delays are present, and are the 2000 to 4000 ms that once stood in for missing ones.
bool LooksLikeFallback2000_4000(const Json& values);

} // namespace Quillmere::Config
