#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace Quillmere {

/// A shader with values for its named properties. It colours whatever texture the thing drawn with it has.
class Material {
public:
    /// A material on "shaders/<shaderName>.frag"; null when there is no such shader.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    std::shared_ptr<Material> Clone() const;

    const std::string& ShaderName() const;
    void Set(std::string_view property, float value);
    void Set(std::string_view property, Color value);
    /// 0 and clear for a property that was never set.
    float GetFloat(std::string_view property) const;
    Color GetColor(std::string_view property) const;
};

} // namespace Quillmere
