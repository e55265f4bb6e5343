#pragma once

#include "engine/scene/Singleton.h"

namespace Quillmere::Config {

/// Starts the configuration's load, and has stale values fetched again whenever the main menu opens.
class ConfigBootstrap : public Singleton<ConfigBootstrap> {
public:
    static void Bootstrap() { Ensure(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quillmere::Config
