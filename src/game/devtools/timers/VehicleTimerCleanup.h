#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

/// Removes countdown labels that no longer work, and adds those that are missing.
class VehicleTimerCleanup : public Component {
public:
    bool cleanupOnStart = false;
    /// Labels without a vehicle.
    bool removeOrphanedTimers = true;
    /// Labels that are disabled.
    bool removeInvalidTimers = true;
    bool verbose = false;

    void CleanupTimers() const;
    static void AddMissingTimers();

    void Describe(Schema& schema) override;

private:
    void OnStart() override;
};

} // namespace Quillmere
