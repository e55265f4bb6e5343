#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Color.h"

namespace Quillmere {

/// A shader with values for its named properties. It colours whatever texture the thing drawn with it has.
///
/// A shader file is the body of a GLSL ES 3.00 fragment shader that declares a `float` or `vec4` uniform for each
/// property and writes the premultiplied `fragment`. It is given `picture`, `silhouette` (see `SpriteData.h`), the `uv`
/// into both, the premultiplied `tint`, and `time` in real seconds.
class Material {
public:
    /// A material on "shaders/<shaderName>.frag"; null when there is no such shader.
    static std::shared_ptr<Material> Create(std::string_view shaderName);
    std::shared_ptr<Material> Clone() const;

    const std::string& ShaderName() const { return _shaderName; }
    /// Where the shader is among the assets.
    std::string ShaderPath() const;
    void Set(std::string_view property, float value);
    void Set(std::string_view property, Color value);
    /// 0 and clear for a property that was never set.
    float GetFloat(std::string_view property) const;
    Color GetColor(std::string_view property) const;

    /// Things drawn with equal materials can share a draw call.
    bool operator==(const Material&) const = default;

private:
    struct Property {
        std::string name;
        std::variant<float, Color> value;

        bool operator==(const Property&) const = default;
    };

    template <class T>
    void Store(std::string_view property, T value);
    template <class T>
    T ValueOr(std::string_view property, T fallback) const;

    std::string _shaderName;
    std::vector<Property> _properties;
};

} // namespace Quillmere
