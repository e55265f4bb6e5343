/*
 * Turns records into JSON text under a preferences key and back; each write is followed by a save.
 */
#include "game/progression/StoredRecord.h"

#include "engine/storage/Preferences.h"

namespace Quillmere::StoredRecord {

Json Load(std::string_view key) {
    return Json::Parse(Prefs().GetString(key)).value_or(Json());
}

void Save(std::string_view key, Json::Members record) {
    Prefs().SetString(key, Json::Object(std::move(record)).Dump());
    Prefs().Save();
}

} // namespace Quillmere::StoredRecord
