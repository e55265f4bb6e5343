#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Singleton.h"

namespace Quillmere::PowerUps {

/// Restores some reputation at once, and remembers the boost until it expires. The record has no further effect on
/// play.
class ReputationTempBoostService : public Singleton<ReputationTempBoostService> {
public:
    int defaultBoostAmount = 5;
    int boostDurationHours = 24;

    /// Both count as at least 1.
    void ApplyBoostNow(std::optional<int> amount = {}, std::optional<int> hours = {}) const;

    /// Unix seconds; 0 without a readable record.
    static std::int64_t GetExpiresAt();
    static bool HasActiveBoost();
    static int GetActiveBoostAmount();
    static void ClearBoost();
    static void CleanupIfExpired();

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
};

} // namespace Quillmere::PowerUps
