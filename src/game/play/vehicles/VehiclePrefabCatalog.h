#pragma once

#include <vector>

#include "engine/core/Numbers.h"
#include "engine/scene/Template.h"

namespace Quillmere {

/// The vehicle templates that the spawner draws from.
class VehiclePrefabCatalog : public Component {
public:
    std::vector<Template> vehiclePrefabs;
    bool verbose = false;

    const std::vector<Template>& GetPrefabs() const { return vehiclePrefabs; }
    int Count() const { return Quillmere::Count(vehiclePrefabs); }
    /// Warns of empty slots, and of templates that cannot drive.
    void ValidatePrefabs() const;

    void Describe(Schema& schema) override;
};

} // namespace Quillmere
