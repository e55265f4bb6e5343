#pragma once

#include <string_view>

#include "engine/core/Json.h"

/// Records that are kept in the preferences as JSON text.
namespace Quillmere::StoredRecord {

/// Null when the text is missing or malformed, so that every member reads as absent. A bad text stays where it is.
Json Load(std::string_view key);
void Save(std::string_view key, Json::Members record);

} // namespace Quillmere::StoredRecord
