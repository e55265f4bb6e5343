#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace Quillmere {

/// The player's stored integers, floats and texts. Reading a key that holds another kind gives the fallback.
///
/// All saves of one frame reach the disk in one transaction at its end, and everything set is saved on pause and on
/// quit. When the disk cannot be written there is one warning, and the values live on in memory.
class Preferences {
public:
    explicit Preferences(const std::string& path);
    ~Preferences();

    bool Has(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    /// Asks for everything set so far to be written.
    void Save();

    /// Every key with its value, sorted.
    Json All() const;
    /// For the frame loop: writes if a save was asked for.
    void Commit();

private:
    struct Store;
    std::unique_ptr<Store> _store;
};

Preferences& Prefs();

} // namespace Quillmere
