#pragma once

#include <string>

/// The pieces that made-up papers are put together from, drawn from the run's shared generator.
namespace Quillmere::RandomPapers {

std::string Letters(int count);
std::string Digits(int count);
int VehicleYear();

} // namespace Quillmere::RandomPapers
