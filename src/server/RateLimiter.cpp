/*
 * Keeps one time per caller, which each admitted request pushes further ahead, and refuses a
 * request that would push it more than a burst beyond now.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace Quillmere {

bool RateLimiter::Admit(const std::string& caller, double nowSeconds) {
    constexpr double kBurstSeconds = 1.000001; // a hair over, so that rounding never costs the last request
    if (_perSecond == 0) return true;
    if (nowSeconds >= _nextSweepAt) {
        std::erase_if(_restedAt, [=](const auto& entry) { return entry.second <= nowSeconds; });
        _nextSweepAt = nowSeconds + kBurstSeconds;
    }
    double& restedAt = _restedAt[caller];
    // At 20 a second, each request adds 0.05: the 20th at one instant reaches 1.0 and passes, the
    // 21st would reach 1.05.
    const double afterThisOne = std::max(restedAt, nowSeconds) + 1.0 / _perSecond;
    if (afterThisOne > nowSeconds + kBurstSeconds) return false;
    restedAt = afterThisOne;
    return true;
}

} // namespace Quillmere
