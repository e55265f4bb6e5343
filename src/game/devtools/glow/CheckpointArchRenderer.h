#pragma once

#include "engine/render/Drawable.h"

namespace Quillmere {

/// Puts the arch's sprite at a place in the drawing order. A `CheckpointArchSetup` overrules it when that starts.
class CheckpointArchRenderer : public Component {
public:
    SortingLayer sortingLayerName = SortingLayer::Vehicles;
    int sortingOrder = 10;

    void ConfigureRendering() const;

    void Describe(Schema& schema) override;

private:
    void OnCreate() override { ConfigureRendering(); }
};

} // namespace Quillmere
