#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace Quillmere {

/// Tints the world for the cameras that use grading. The scene's first one counts.
class ColorGrading : public Component {
public:
    Color filter;
    /// In stops: -1 halves the light.
    float exposure = 0;

    /// What the colours of the world are multiplied by.
    Color Tint() const;

    void Describe(Schema& schema) override;
};

} // namespace Quillmere
