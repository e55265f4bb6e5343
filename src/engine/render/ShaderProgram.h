#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Quillmere {

class Material;

/// A fragment shader, linked with the vertex shader that everything shares. `Material` tells what it may use.
class ShaderProgram {
public:
    static constexpr int kPictureUnit = 0;
    static constexpr int kSilhouetteUnit = 1;

    /// Throws, with the name and the compiler's message, when it does not compile.
    ShaderProgram(std::string_view name, std::string_view fragmentBody);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Makes it current, for drawing in the pixels of `view`.
    void Use(const Rect& view) const;
    /// Gives the current program a material's values and the time.
    void Apply(const Material& material) const;

private:
    struct Uniform {
        std::string name;
        int location = -1;
        bool isColor = false;
    };

    void FindUniforms();

    unsigned _program = 0;
    int _viewLocation = -1;
    int _timeLocation = -1;
    std::vector<Uniform> _properties;
};

} // namespace Quillmere
