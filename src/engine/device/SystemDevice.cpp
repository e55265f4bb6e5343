/*
 * Describes the real machine through SDL and finds the user's data folder. DescribeSystemDevice
 * reads the locale, platform and identifier at once, but wraps the vibrator and the browser in
 * callables that act only when called. Memory that SDL allocates is held by LibraryOwned, which
 * gives it back through SDL_free.
 */
#include "engine/device/SystemDevice.h"

#include <memory>
#include <random>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/storage/Files.h"

namespace Quillmere {

namespace {

template <class T>
using LibraryOwned = std::unique_ptr<T, decltype(&SDL_free)>;

std::string PreferredLocale() {
    const LibraryOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return {};
    return locales->country ? fmt::format("{}-{}", locales->language, locales->country) : locales->language;
}

std::string KeptIdentifier(const std::string& dataFolder) {
    constexpr std::size_t kLength = 32;
    const std::string path = dataFolder + "/device_id";
    // The stored text counts only at exactly 32 characters; otherwise a new identifier is drawn.
    if (const auto kept = ReadFile(path, kLength); kept && kept->size() == kLength) return *kept;

    std::random_device entropy;
    // Each draw adds eight hexadecimal digits, so four draws fill the 32 characters.
    std::string identifier;
    while (identifier.size() < kLength) identifier += fmt::format("{:08x}", entropy());
    // The identifier is returned even when the folder cannot be made, but then nothing is kept for
    // the next run.
    if (CreateFolder(dataFolder)) WriteFileAtomically(path, identifier);
    return identifier;
}

/// Opens the vibrator at the first pulse; it is closed with the library.
class Vibrator {
public:
    void operator()() {
        constexpr Uint32 kPulseMs = 60;
        // The flag is set whatever the outcome, so a machine without a vibrator is asked only
        // once.
        if (!std::exchange(_tried, true) && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) _haptic = SDL_HapticOpen(0);
        if (_haptic && SDL_HapticRumbleInit(_haptic) == 0) SDL_HapticRumblePlay(_haptic, 1, kPulseMs);
    }

private:
    bool _tried = false;
    SDL_Haptic* _haptic = nullptr;
};

} // namespace

DeviceProfile DescribeSystemDevice(const std::string& dataFolder) {
    const std::string platform = SDL_GetPlatform();
    return {.locale = PreferredLocale(),
            .identifier = KeptIdentifier(dataFolder),
            .platform = platform,
            .isMobile = platform == "Android" || platform == "iOS",
            .vibrate = Vibrator(),
            .openUrl = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }};
}

std::string UserDataFolder(const std::string& application) {
    const LibraryOwned<char> folder(SDL_GetPrefPath("", application.c_str()), SDL_free);
    if (!folder) throw std::runtime_error(fmt::format("no data folder: {}", SDL_GetError()));
    return folder.get();
}

} // namespace Quillmere
