/*
 * Creates an SDL window with an OpenGL ES context, either hidden for offscreen work or visible on
 * the desktop. Both constructors set their hints, start the video system and then call Open; Fail
 * ends any step that goes wrong. PixelSize and ToScreen query the window each time, so they follow
 * a resize.
 */
#include "engine/device/Window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/Numbers.h"

namespace Quillmere {

namespace {

constexpr Vec2 kDesignSize{1080, 1920};
constexpr float kShareOfDesktop = 0.9f;
constexpr int kSmallestWidth = 225;
constexpr int kSmallestHeight = 400;
constexpr int kIconPixels = 128;

Vec2 SizeForDesktop() {
    // These values stay in place when the display cannot be queried.
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 room = Vec2{static_cast<float>(desktop.w), static_cast<float>(desktop.h)} / kDesignSize;
    // The tighter side decides. For 1280 by 720 the ratios are about 1.19 and 0.375, so the scale
    // is 0.3375 and the window 364.5 by 648 before rounding.
    return kDesignSize * (std::min(room.x, room.y) * kShareOfDesktop);
}

Vec2 SizeOf(SDL_Window* window, void (*query)(SDL_Window*, int*, int*)) {
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    // At least 1 on each side, because ToScreen divides by this size.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

} // namespace

Window::Window(Vec2 pixels) {
    // The override priority wins over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no offscreen video");
    Open("", pixels, SDL_WINDOW_HIDDEN);
}

Window::Window(const std::string& title, bool portraitOnly) {
    if (portraitOnly) SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // Stops SDL from making mouse events out of touches and touches out of mouse events, so one
    // tap does not arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
    // Without a display the library falls back to a driver on which nobody would ever see the game.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetError("neither an X11 nor a Wayland session was found");
        Fail("no display");
    }
    Open(title, SizeForDesktop(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(_window, kSmallestWidth, kSmallestHeight);
    // Waits for the display's refresh on each swap. It needs the current context that Open has
    // made.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::~Window() {
    Close();
}

void Window::SetIcon(const std::string& svgPath) {
    SDL_RWops* file = SDL_RWFromFile(svgPath.c_str(), "rb");
    if (!file) return;
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(file, kIconPixels, kIconPixels);
    // The SVG loader leaves the stream open, so it is closed here whether or not an icon came
    // back.
    SDL_RWclose(file);
    if (icon) SDL_SetWindowIcon(_window, icon);
    SDL_FreeSurface(icon);
}

Vec2 Window::PixelSize() const {
    return SizeOf(_window, SDL_GL_GetDrawableSize);
}

Vec2 Window::ToScreen(int x, int y) const {
    const Vec2 fraction = Vec2{static_cast<float>(x), static_cast<float>(y)} / SizeOf(_window, SDL_GetWindowSize);
    // In a window of 400 by 800 units with 800 by 1600 pixels, the point (100, 200) gives the
    // fractions 0.25 and 0.25; y is flipped to 0.75, and the result is (200, 1200).
    return Vec2{fraction.x, 1 - fraction.y} * PixelSize();
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

void Window::Open(const std::string& title, Vec2 size, unsigned flags) {
    // The attributes must be set before the window is created, since they decide its pixel format
    // and context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                               RoundToInt(size.y), flags | SDL_WINDOW_OPENGL);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("no usable OpenGL ES 3.0");
}

void Window::Fail(const char* what) {
    // The error text is copied before Close, whose SDL calls could change it.
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    // A constructor that throws gets no destructor call, so what was opened so far is released
    // here.
    Close();
    throw std::runtime_error(message);
}

void Window::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_Quit();
}

} // namespace Quillmere
