#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Owner.h"
#include "game/foundation/config/ConfigKeys.h"

/// Reads the current configuration by the rules of `ConfigUtils`. While there is no store, every reader gives its
/// fallback and subscriptions are not made.
namespace Quillmere::ConfigAccess {

using UpdateHandler = std::function<void(const Json& values, const std::string& version, const std::string& source)>;

float GetFloat(std::string_view key, float fallback);
int GetInt(std::string_view key, int fallback);
std::string GetString(std::string_view key, std::string_view fallback);
/// True for any integer reading but 0.
bool GetBool(std::string_view key, bool fallback);
/// A copy of all values; null without a store.
Json GetValuesSnapshot();

/// The subscription ends with its owner.
void SubscribeUpdated(const Owner& owner, UpdateHandler handler);
void UnsubscribeUpdated(const Owner& owner);

} // namespace Quillmere::ConfigAccess
