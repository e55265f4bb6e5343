/*
 * Lets game code read settings without knowing whether their store exists. Each call looks the
 * store up anew, so a caller gets fallbacks until there is one and its values from then on, with
 * nothing cached here.
 */
#include "game/foundation/config/ConfigAccess.h"

#include "game/foundation/config/GameConfigManager.h"

namespace Quillmere::ConfigAccess {

using Config::GameConfigManager;

float GetFloat(std::string_view key, float fallback) {
    const auto store = GameConfigManager::Instance();
    return store ? store->GetFloat(key, fallback) : fallback;
}

int GetInt(std::string_view key, int fallback) {
    const auto store = GameConfigManager::Instance();
    return store ? store->GetInt(key, fallback) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto store = GameConfigManager::Instance();
    return store ? store->GetString(key, fallback) : std::string(fallback);
}

bool GetBool(std::string_view key, bool fallback) {
    // The fallback travels as 1 or 0: with no store, true goes in as 1, comes back as 1 and reads
    // as true.
    return GetInt(key, fallback ? 1 : 0) != 0;
}

Json GetValuesSnapshot() {
    const auto store = GameConfigManager::Instance();
    return store ? store->GetValuesSnapshot() : Json();
}

void SubscribeUpdated(const Owner& owner, UpdateHandler handler) {
    const auto store = GameConfigManager::Instance();
    // An empty handler is refused, because calling an empty `std::function` throws. Without a
    // store nothing is remembered, so the caller has to subscribe again later.
    if (store && handler) store->OnUpdated.Connect(owner, std::move(handler));
}

void UnsubscribeUpdated(const Owner& owner) {
    if (const auto store = GameConfigManager::Instance()) store->OnUpdated.Disconnect(owner);
}

} // namespace Quillmere::ConfigAccess
