#pragma once

#include <string>
#include <unordered_map>

namespace Quillmere {

/// Allows each caller so many requests a second, in bursts of up to a second's worth.
class RateLimiter {
public:
    /// 0 allows everything.
    explicit RateLimiter(int perSecond) : _perSecond(perSecond) {}

    bool Admit(const std::string& caller, double nowSeconds);

private:
    int _perSecond;
    /// When each recent caller will have its whole allowance again.
    std::unordered_map<std::string, double> _restedAt;
    double _nextSweepAt = 0;
};

} // namespace Quillmere
