#pragma once

#include <cstdint>

namespace Quillmere {

/// How often this thread has called `new`.
std::int64_t AllocationCount();
/// The most memory that the process has held.
double PeakResidentMegabytes();

} // namespace Quillmere
