#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"

namespace Quillmere {

/// Changes the scene: the objects of the old one go, except those kept across scenes, and "scenes/<name>.json" comes.
class SceneLoader {
public:
    /// After the new scene's components are created and before they start. Carries the scene's name.
    Signal<const std::string&> onLoaded;

    const std::string& CurrentName() const { return _current; }
    bool Exists(std::string_view name) const;
    /// The change waits for the end of the frame; the last request wins. An unknown scene is logged and ignored.
    void Load(std::string_view name);
    bool IsChanging() const { return _requested.has_value(); }

    /// For the frame loop. `LoadNow` throws `AssetError`.
    void LoadNow(const std::string& name);
    void CarryOutRequest();

private:
    std::string _current;
    std::optional<std::string> _requested;
};

SceneLoader& Scenes();

} // namespace Quillmere
