#include "engine/render/ColorGrading.h"

#include <cmath>

#include "engine/scene/Schema.h"

namespace Quillmere {

namespace {

/// Stored colours are linear light raised to the inverse of this.
constexpr float kDisplayGamma = 2.2f;

} // namespace

Color ColorGrading::Tint() const {
    return (filter * std::exp2(exposure / kDisplayGamma)).WithAlpha(1);
}

void ColorGrading::Describe(Schema& schema) {
    schema.Field("filter", filter).Field("exposure", exposure);
}

} // namespace Quillmere
