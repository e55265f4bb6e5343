/*
 * Replaces the program's global new and delete to count allocations by thread, and reads the
 * process's peak memory from Linux. Both forms of delete must use free, since new takes its memory
 * from malloc.
 */
#include "Memory.h"

#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace Quillmere {

std::int64_t AllocationCount() {
    return allocations;
}

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        // The figure is in kibibytes: 204800 becomes 209.7 megabytes. Without this entry the
        // result is 0.
        if (word == "VmHWM:") status >> kibibytes;
    }
    return kibibytes * 1024 / 1e6;
}

} // namespace Quillmere
