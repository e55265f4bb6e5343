/*
 * Grants reputation points and records the grant in the preferences as an amount and an expiry
 * time. ApplyBoostNow writes both and passes the points to the ReputationManager, while the static
 * queries read the record afresh on each call. An expired record is removed when the lasting
 * instance is created.
 */
#include "game/play/powerups/ReputationTempBoostService.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/device/WallClock.h"
#include "engine/storage/Preferences.h"
#include "game/play/inspection/ReputationManager.h"

namespace Quillmere::PowerUps {

namespace {

constexpr std::string_view kAmountKey = "reputation_temp_boost_amount";
constexpr std::string_view kExpiryKey = "reputation_temp_boost_expires";
constexpr std::int64_t kSecondsPerHour = 3600;

} // namespace

void ReputationTempBoostService::OnCreate() {
    if (ClaimLastingInstance()) CleanupIfExpired();
}

void ReputationTempBoostService::ApplyBoostNow(std::optional<int> amount, std::optional<int> hours) const {
    const int points = std::max(1, amount.value_or(defaultBoostAmount));
    // The 64-bit factor widens the product, so a large hour count cannot overflow it; 24 hours
    // give 86400 s.
    const std::int64_t seconds = std::max(1, hours.value_or(boostDurationHours)) * kSecondsPerHour;
    Prefs().SetInt(kAmountKey, points);
    Prefs().SetString(kExpiryKey, std::to_string(SaturatingAdd(WallClock().UnixSeconds(), seconds)));
    Prefs().Save();
    // The record is written even when there is no manager to receive the points.
    if (auto reputation = ReputationManager::Instance()) reputation->RestoreReputation(points);
}

std::int64_t ReputationTempBoostService::GetExpiresAt() {
    return ParseInteger(Prefs().GetString(kExpiryKey)).value_or(0);
}

bool ReputationTempBoostService::HasActiveBoost() {
    const std::int64_t expiry = GetExpiresAt();
    // The boost is already over at the expiry second itself.
    return expiry > 0 && WallClock().UnixSeconds() < expiry;
}

int ReputationTempBoostService::GetActiveBoostAmount() {
    return HasActiveBoost() ? Prefs().GetInt(kAmountKey) : 0;
}

void ReputationTempBoostService::ClearBoost() {
    Prefs().Delete(kAmountKey);
    Prefs().Delete(kExpiryKey);
    Prefs().Save();
}

void ReputationTempBoostService::CleanupIfExpired() {
    // An unreadable expiry counts as 0, so such a record is left in place.
    if (GetExpiresAt() > 0 && !HasActiveBoost()) ClearBoost();
}

void ReputationTempBoostService::Describe(Schema& schema) {
    schema.Field("defaultBoostAmount", defaultBoostAmount).Field("boostDurationHours", boostDurationHours);
}

} // namespace Quillmere::PowerUps
