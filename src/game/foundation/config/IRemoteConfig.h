#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"

namespace Quillmere {

/// A source of tuning numbers that is fed from a server.
class IRemoteConfig {
public:
    virtual float GetFloat(std::string_view key, float fallback) const = 0;
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    /// Carries the values, their version and the layer that changed them.
    virtual Signal<const Json&, const std::string&, const std::string&>& Updated() = 0;
    virtual const std::string& CurrentVersion() const = 0;
    virtual Task<> EnsureInitializedAndFetchAsync() = 0;

protected:
    ~IRemoteConfig() = default;
};

} // namespace Quillmere
