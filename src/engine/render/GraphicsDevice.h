#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/ShaderProgram.h"

namespace Quillmere {

/// Carries draw lists out on the graphics context that is current.
class GraphicsDevice {
public:
    GraphicsDevice();
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    /// Directs what follows to some pixels of a target, or of the screen without one.
    void Aim(Texture* target, const Rect& pixels);
    void Clear(Color color);
    /// Gives the number of draw calls that it took.
    int Submit(const DrawList& list);
    void Finish();
    Color PixelAt(Vec2 point) const;
    /// Writes the pixels aimed at as a PNG. Throws when that fails.
    void SavePicture(const std::string& path) const;

private:
    void Select(const Brush& brush);
    const ShaderProgram& ProgramFor(const Brush& brush);

    ShaderProgram _solid;
    ShaderProgram _picture;
    ShaderProgram _field;
    /// By shader name; null for one that did not compile.
    std::map<std::string, std::unique_ptr<ShaderProgram>> _materialPrograms;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    Rect _view;
};

} // namespace Quillmere
