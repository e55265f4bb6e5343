// The yardstick for bench/run: a window of the game's size with nothing of the game in it. It prints one line when it
// has been cleared, and another after its first frame, which is one quad with a tiny texture. When it is sent a line,
// it prints the milliseconds that one textured full-screen layer costs.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr int kTextureSide = 1024;
constexpr int kFrames = 100;
/// Several, so that what every frame costs anyway is not put down to one layer.
constexpr int kLayersInFrame = 6;

constexpr const char* kVertexShader = R"(#version 300 es
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
uniform vec4 tint;
in vec2 uv;
out vec4 color;
void main() {
    color = texture(picture, uv) * tint;
})";

bool OpenWindow() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    return SDL_GL_CreateContext(SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)) !=
           nullptr;
}

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

/// A layer as the game's sprites are drawn: filtered, tinted and blended.
void PrepareLayer() {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);
    glUseProgram(program);
    glUniform4f(glGetUniformLocation(program, "tint"), 0.9f, 0.9f, 1, 1);

    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void LoadTexture(int side) {
    const std::vector<std::uint32_t> texels(static_cast<std::size_t>(side) * side, 0xC0806040);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
}

void DrawLayers(int count) {
    for (int layer = 0; layer < count; ++layer) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glFinish();
}

double MedianLayerMs() {
    std::vector<double> samples;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        DrawLayers(kLayersInFrame);
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(samples);
    return samples[kFrames / 2] / kLayersInFrame;
}

} // namespace

int main() {
    if (!OpenWindow()) {
        std::cerr << SDL_GetError() << '\n';
        return 1;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    std::cout << "cleared\n" << std::flush;

    PrepareLayer();
    LoadTexture(2);
    DrawLayers(1);
    std::cout << "first frame\n" << std::flush;

    std::string line;
    if (std::getline(std::cin, line)) { // until then the caller can read our memory
        LoadTexture(kTextureSide);
        std::cout << MedianLayerMs() << '\n' << std::flush;
    }
    SDL_Quit();
}
