#pragma once

#include <exception>
#include <string_view>

#include "engine/core/Log.h"

namespace Quillmere {

/// `Guarded` for one step of several: its failure is logged as an error, after a complaint that tells the step.
template <class Call>
bool GuardedStep(std::string_view complaint, Call&& call) noexcept {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        Log::Error("{}: {}", complaint, failure.what());
    } catch (...) {
        Log::CurrentException();
    }
    return false;
}

} // namespace Quillmere
