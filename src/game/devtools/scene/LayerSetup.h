#pragma once

#include "engine/scene/Component.h"

namespace Quillmere {

/// Reports whether the layers that the road's objects go on exist. It never creates one.
class LayerSetup : public Component {
public:
    static void SetupLayers();
    /// The default layer too.
    static void TestLayerDetection();

    void Describe(Schema& schema) override;
};

} // namespace Quillmere
