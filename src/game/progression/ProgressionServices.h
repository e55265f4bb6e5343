#pragma once

namespace Quillmere {

/// Creates the statistics, currency, daily-bonus, hourly-reward and missions services, where missing. It runs before
/// the first scene, so that nothing the player does there goes uncounted.
void EnsureProgressionServices();

} // namespace Quillmere
