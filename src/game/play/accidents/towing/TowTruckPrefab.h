#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Quillmere::Accidents {

/// Completes a tow truck's template with whatever it lacks.
class TowTruckPrefab : public Component {
public:
    std::string prefabName = "TowTruck";

    void SetupAsTowTruckPrefab() const;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override;
};

} // namespace Quillmere::Accidents
