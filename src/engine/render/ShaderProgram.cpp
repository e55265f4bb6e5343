/*
 * Builds a GL program from a shared vertex shader and a given fragment body, and feeds it values.
 * The constructor compiles, links, fixes the texture units and lists the uniforms that a material
 * can fill. For drawing, Use must come before Apply, since these GL calls set uniforms on the
 * program that is current.
 */
#include "engine/render/ShaderProgram.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/render/Material.h"
#include "engine/scene/Clock.h"

namespace Quillmere {

namespace {

// Maps pixels to the -1 to 1 of clip space: in a view that starts at 0 and is 200 wide, x 50
// becomes 50 / 200 * 2 - 1 = -0.5. Tint and ramp are flat, so all corners of a shape must carry
// the same ones.
constexpr std::string_view kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 cornerPosition;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec2 cornerRamp;
uniform vec4 view;
out vec2 uv;
flat out vec4 tint;
flat out vec2 ramp;
void main() {
    uv = cornerUv;
    tint = cornerColor;
    ramp = cornerRamp;
    gl_Position = vec4((cornerPosition - view.xy) / view.zw * 2.0 - 1.0, 0.0, 1.0);
})";

// The version must come first, so bodies cannot carry their own. The last directive restarts the
// line count, so that complaints point into the body.
constexpr std::string_view kFragmentPreamble = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform highp sampler2D silhouette;
uniform float time;
in vec2 uv;
flat in vec4 tint;
flat in vec2 ramp;
out vec4 fragment;
#line 1
)";

using Message = std::array<char, 512>;

/// Gives the compiler's complaint, if it has one.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it lives until the program is deleted.
    glDeleteShader(shader);
    return message.data();
}

} // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view fragmentBody) : _program(glCreateProgram()) {
    std::string complaints = Attach(_program, GL_VERTEX_SHADER, std::string(kVertexShader));
    complaints += Attach(_program, GL_FRAGMENT_SHADER, std::string(kFragmentPreamble).append(fragmentBody));
    glLinkProgram(_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        Message message{};
        glGetProgramInfoLog(_program, message.size(), nullptr, message.data());
        // The destructor does not run when the constructor throws, so the program must be deleted
        // here.
        glDeleteProgram(_program);
        throw std::runtime_error(fmt::format("the shader \"{}\" does not compile: {}", name,
                                             Trim(ReplaceAll(complaints + message.data(), "\n", " "))));
    }
    glUseProgram(_program);
    glUniform1i(glGetUniformLocation(_program, "picture"), kPictureUnit);
    glUniform1i(glGetUniformLocation(_program, "silhouette"), kSilhouetteUnit);
    FindUniforms();
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(_program);
}

void ShaderProgram::FindUniforms() {
    _viewLocation = glGetUniformLocation(_program, "view");
    _timeLocation = glGetUniformLocation(_program, "time");
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        Message name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, i, name.size(), nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(_program, name.data());
        // Both have types that a property may have, so they are left out by location; the two
        // samplers fall out by type.
        if (location == _viewLocation || location == _timeLocation) continue;
        if (type == GL_FLOAT || type == GL_FLOAT_VEC4) _properties.push_back({name.data(), location, type != GL_FLOAT});
    }
}

void ShaderProgram::Use(const Rect& view) const {
    glUseProgram(_program);
    glUniform4f(_viewLocation, view.min.x, view.min.y, view.Width(), view.Height());
}

void ShaderProgram::Apply(const Material& material) const {
    glUniform1f(_timeLocation, Clock().RealNow());
    // Sets each property, even one that the material lacks, since the program keeps the values of
    // the material that used it before.
    for (const Uniform& property : _properties) {
        if (property.isColor) {
            const Color color = material.GetColor(property.name);
            glUniform4f(property.location, color.r, color.g, color.b, color.a);
        } else {
            glUniform1f(property.location, material.GetFloat(property.name));
        }
    }
}

} // namespace Quillmere
