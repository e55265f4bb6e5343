#pragma once

#include <string_view>

#include "engine/core/Json.h"

namespace Quillmere::Analytics {

/// Takes events: a name and a flat list of values.
class IAnalytics {
public:
    virtual void Track(std::string_view name, Json::Members payload) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetCommonProperties(const Json::Members& properties) = 0;

protected:
    ~IAnalytics() = default;
};

} // namespace Quillmere::Analytics
