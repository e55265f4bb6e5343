#pragma once

#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace Quillmere {

/// A surface with a current OpenGL ES 3.0 context. The constructors throw when there can be none.
class Window {
public:
    /// A surface of so many pixels that needs no display.
    explicit Window(Vec2 pixels);
    /// A resizable portrait window that fits the desktop.
    Window(const std::string& title, bool portraitOnly);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetIcon(const std::string& svgPath);
    Vec2 PixelSize() const;
    /// From the window's own coordinates, which count from the top and may be coarser than pixels, to the engine's.
    Vec2 ToScreen(int x, int y) const;
    void Present();

private:
    void Open(const std::string& title, Vec2 size, unsigned flags);
    [[noreturn]] void Fail(const char* what);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

} // namespace Quillmere
