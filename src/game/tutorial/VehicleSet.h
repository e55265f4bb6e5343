#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace Quillmere {
class VehicleController;
} // namespace Quillmere

namespace Quillmere::Tutorial {

/// Vehicles that a lesson has singled out. An absent vehicle is never a member.
class VehicleSet {
public:
    bool Contains(Ref<VehicleController> vehicle) const;
    void Add(Ref<VehicleController> vehicle);
    /// False when it was no member.
    bool Remove(Ref<VehicleController> vehicle);

private:
    std::vector<Ref<VehicleController>> _members;
};

} // namespace Quillmere::Tutorial
