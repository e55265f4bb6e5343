/*
 * Draws finished draw lists with OpenGL ES. Aim chooses the screen or a texture and the area in
 * it, and clearing, drawing and reading pixels then work on that target. Submit goes through the
 * batches in order; for each, Select sets the program, the blending and the textures before the
 * vertices are uploaded and drawn. The constructor leaves the vertex array and its buffer bound,
 * and Submit relies on both.
 */
#include "engine/render/GraphicsDevice.h"

#include <cstddef>

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"

namespace Quillmere {

namespace {

constexpr std::string_view kSolidShader = "void main() { fragment = tint; }";
constexpr std::string_view kPictureShader = "void main() { fragment = texture(picture, uv) * tint; }";
// With a ramp of (8, -3.5), a value of 0.5 gives a coverage of 0.5, and 0.45 gives 0.1. Scaling
// the alpha along with the colour keeps the result premultiplied.
constexpr std::string_view kFieldShader =
    "void main() { fragment = tint * clamp(texture(picture, uv).r * ramp.x + ramp.y, 0.0, 1.0); }";

void DeclareAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the call takes its offset as a pointer
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void SetEnabled(GLenum capability, bool enabled) {
    (enabled ? glEnable : glDisable)(capability);
}

struct PixelRect {
    int x, y, width, height;

    explicit PixelRect(const Rect& rect)
        : x(RoundToInt(rect.min.x)),
          y(RoundToInt(rect.min.y)),
          width(RoundToInt(rect.Width())),
          height(RoundToInt(rect.Height())) {}
};

} // namespace

GraphicsDevice::GraphicsDevice()
    : _solid("solid", kSolidShader), _picture("picture", kPictureShader), _field("field", kFieldShader) {
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    // Must be bound before the attributes are declared, as each of them records the buffer bound
    // at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    DeclareAttribute(0, 2, offsetof(Vertex, position));
    DeclareAttribute(1, 2, offsetof(Vertex, uv));
    DeclareAttribute(2, 4, offsetof(Vertex, color));
    DeclareAttribute(3, 2, offsetof(Vertex, ramp));
    // For premultiplied colours: half-transparent red, (0.5, 0, 0, 0.5), over white gives (1, 0.5,
    // 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // Clearing ignores the viewport but obeys the scissor, so a camera clears only its own area.
    glEnable(GL_SCISSOR_TEST);
}

GraphicsDevice::~GraphicsDevice() {
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GraphicsDevice::Aim(Texture* target, const Rect& pixels) {
    if (target) {
        target->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // Select passes this to the programs, and SavePicture reads back the same area.
    _view = pixels;
    const PixelRect area(pixels);
    glViewport(area.x, area.y, area.width, area.height);
    glScissor(area.x, area.y, area.width, area.height);
}

void GraphicsDevice::Clear(Color color) {
    const Color paint = Premultiplied(color);
    glClearColor(paint.r, paint.g, paint.b, paint.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

int GraphicsDevice::Submit(const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches()) {
        Select(batch.brush);
        const std::span vertices = batch.vertices;
        // Gives the buffer new storage for each batch, so the upload need not wait for draws that
        // still read the old.
        glBufferData(GL_ARRAY_BUFFER, Saturate<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, Count(vertices));
    }
    // One draw call for each batch.
    return Count(list.Batches());
}

void GraphicsDevice::Finish() {
    // Waits until the device has carried out everything submitted so far.
    glFinish();
}

void GraphicsDevice::Select(const Brush& brush) {
    const ShaderProgram& program = ProgramFor(brush);
    program.Use(_view);
    SetEnabled(GL_BLEND, !brush.opaque);
    if (brush.texture) brush.texture->Bind(ShaderProgram::kPictureUnit);
    if (!brush.material) return;

    program.Apply(*brush.material);
    if (brush.silhouette) {
        brush.silhouette->Bind(ShaderProgram::kSilhouetteUnit);
    } else {
        // No texture reads as 0.
        glActiveTexture(GL_TEXTURE0 + ShaderProgram::kSilhouetteUnit);
        // Otherwise the silhouette of an earlier batch would stay bound and be used here.
        glBindTexture(GL_TEXTURE_2D, 0);
    }
}

const ShaderProgram& GraphicsDevice::ProgramFor(const Brush& brush) {
    if (brush.kind == Brush::Kind::Solid) return _solid;
    if (brush.kind == Brush::Kind::Field) return _field;
    if (!brush.material) return _picture;

    // Materials with the same shader name share a program. The entry is made before loading, so a
    // shader that fails leaves a null there and is not loaded again for each batch.
    const auto [entry, isNew] = _materialPrograms.try_emplace(brush.material->ShaderName());
    if (isNew) {
        const std::string path = brush.material->ShaderPath();
        Guarded([&] { entry->second = std::make_unique<ShaderProgram>(path, Assets().ReadBytes(path)); });
    }
    // A material without a working shader is drawn as a plain picture.
    return entry->second ? *entry->second : _picture;
}

Color GraphicsDevice::PixelAt(Vec2 point) const {
    std::array<std::uint8_t, 4> bytes{};
    // Reads from the target of the last Aim; the point (10.7, 3.2) lies in pixel (10, 3).
    glReadPixels(FloorToInt(point.x), FloorToInt(point.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    const auto channel = [&](int index) { return static_cast<float>(bytes[index]) / UINT8_MAX; };
    return {channel(0), channel(1), channel(2), 1};
}

void GraphicsDevice::SavePicture(const std::string& path) const {
    const PixelRect area(_view);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.width) * area.height);
    // The device counts rows from the bottom, and the file from the top.
    for (int row = 0; row < area.height; ++row) {
        // With a height of 100, row 0 of the file is row 99 of the area.
        glReadPixels(area.x, area.y + area.height - 1 - row, area.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &pixels[static_cast<std::size_t>(row) * area.width]);
    }
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // This surface uses the memory of the pixels without copying it, so they must outlive it.
    const Surface read(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), area.width, area.height, 32, area.width * 4,
                                                          SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    // The format without alpha keeps see-through parts of the target from showing as such in the
    // file.
    const Surface opaque(read ? SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGB24, 0) : nullptr,
                         SDL_FreeSurface);
    // A failure to create the first surface leaves this one null too, so one test covers every
    // step.
    if (!opaque || IMG_SavePNG(opaque.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    }
}

} // namespace Quillmere
