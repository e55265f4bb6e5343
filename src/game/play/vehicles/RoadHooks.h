#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace Quillmere {

class VehicleController;

/// What a vehicle asks of the road, so that it need not know the lanes. `LaneManager` provides it; find it as a
/// component.
class RoadHooks {
public:
    /// Where the line of the lane nearest to the vehicle lies; nothing when there are no lanes.
    virtual std::optional<Vec2> CheckpointPositionFor(const VehicleController& vehicle) const = 0;

    virtual ~RoadHooks() = default;
};

} // namespace Quillmere
