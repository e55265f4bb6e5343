/*
 * Holds the vehicles in a plain vector with a linear search, and refuses null and duplicates.
 */
#include "game/tutorial/VehicleSet.h"

#include <algorithm>

namespace Quillmere::Tutorial {

bool VehicleSet::Contains(Ref<VehicleController> vehicle) const {
    return vehicle && std::ranges::find(_members, vehicle) != _members.end();
}

void VehicleSet::Add(Ref<VehicleController> vehicle) {
    if (!vehicle || Contains(vehicle)) return;
    std::erase(_members, nullptr); // those that have left the road
    _members.push_back(vehicle);
}

// Without the null test, a null argument would erase the members that have gone and report
// success.
bool VehicleSet::Remove(Ref<VehicleController> vehicle) {
    return vehicle && std::erase(_members, vehicle) > 0;
}

} // namespace Quillmere::Tutorial
