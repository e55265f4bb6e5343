#pragma once

#include <cstdint>
#include <string>

/// Spans of seconds as texts. The first unit grows without limit, and a negative span counts as none.
namespace Quillmere::Durations {

/// "62:05"
std::string FromMinutes(std::int64_t seconds);
/// "25:02:05"
std::string FromHours(std::int64_t seconds);
/// As coarse as the span is long: "3d 05h 07m", "02:03:04" or "00:59", and "00:00:00" when it is over.
std::string TimeLeft(std::int64_t seconds);

} // namespace Quillmere::Durations
