#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Quillmere {

/// A whole file; nothing when it is missing, unreadable or larger than `maxBytes`.
std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes = std::size_t{64} << 20);

enum class FileAccess { Ordinary, OwnerOnly };

/// Replaces a file so that it is whole or as before, whenever the process dies. False when that failed.
bool WriteFileAtomically(const std::string& path, std::string_view contents, FileAccess access = FileAccess::Ordinary);

bool FileExists(const std::string& path);

/// Makes a folder and those above it. True when it exists afterwards.
bool CreateFolder(const std::string& path);

/// The folder that holds the running program.
std::string ExecutableFolder();
/// A folder of "../share/quillmere", counted from there: where the files that ship with the programs lie.
std::string SharedFolder(std::string_view name);

} // namespace Quillmere
