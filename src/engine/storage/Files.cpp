/*
 * Small file helpers on top of POSIX calls and the standard library, which report most failures
 * through their results. `WriteFileAtomically` writes a draft beside the target and renames it
 * over the target once its contents are on the disk.
 */
#include "engine/storage/Files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace Quillmere {

namespace {

// `write` may take only part of the data, so the rest is offered again until nothing is left.
// Empty contents succeed without a call.
bool WriteAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(file, contents.data(), contents.size());
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

std::optional<std::string> ReadFile(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The limit is checked before any memory is set aside. If the file shrinks after this, the
    // read below comes up short and the result is nothing, not a partial text.
    if (error || size > maxBytes) return std::nullopt;
    std::string contents(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(contents.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return contents;
}

bool WriteFileAtomically(const std::string& path, std::string_view contents, FileAccess access) {
    const std::string draft = path + ".new";
    // The access mode counts only when a file is created, so an old draft has to go; `O_EXCL` then
    // makes sure that the draft is a new one.
    unlink(draft.c_str()); // left by a run that died, perhaps with wider access
    const int file =
        open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == FileAccess::OwnerOnly ? 0600 : 0666);
    if (file < 0) return false;
    // The contents must reach the disk before the rename, or a crash could leave the final name on
    // an incomplete file.
    const bool written = WriteAll(file, contents) && fsync(file) == 0;
    // `close` stands first so that it runs even when writing failed. In any failure the target is
    // untouched and the draft is removed.
    if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

bool FileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool CreateFolder(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    // The answer comes from looking at the result and not from the error above, so a folder that
    // was already there counts as success.
    return std::filesystem::is_directory(path, ignored);
}

std::string ExecutableFolder() {
    // Linux keeps this link to the running program. Without an error code argument, `read_symlink`
    // throws if it cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string SharedFolder(std::string_view name) {
    // For a program at "/opt/game/bin/run" and the name "fonts" this gives
    // "/opt/game/share/quillmere/fonts".
    return std::filesystem::path(ExecutableFolder()).parent_path() / "share" / "quillmere" / name;
}

} // namespace Quillmere
