#pragma once

#include "engine/scene/Component.h"

namespace Quillmere::Analytics {

/// Records where sessions start and end: at launch, on leaving for the background and coming back, and on quitting.
class AnalyticsBootstrap : public Component {
public:
    /// Makes the analytics manager and starts the first session, once in a run.
    static void Ensure();

private:
    void OnBackgroundChanged(bool inBackground) override;
    void OnQuit() override;
};

} // namespace Quillmere::Analytics
