#pragma once

#include <exception>
#include <optional>
#include <string>

#include "engine/core/Task.h"

namespace Quillmere {

/// Why an online call failed.
struct ServiceFailure {
    std::string message;
    /// Such as "NetworkError".
    std::string className;
    bool isAuthentication = false;

    static ServiceFailure From(const std::exception& error);
};

/// Waits for a task and gives its failure as a value, or nothing when it succeeded.
template <class T>
Task<std::optional<ServiceFailure>> FailureOf(Task<T> task) {
    try {
        co_await task;
        co_return std::nullopt;
    } catch (const std::exception& error) {
        co_return ServiceFailure::From(error);
    }
}

} // namespace Quillmere
