/*
 * Connects a run to an SDL window. `Host` opens the window from inside the runtime's constructor,
 * through the `openDisplay` callback, and then loops: it turns SDL's events into queued input,
 * runs a frame with the real time that has passed, matches the on-screen keyboard to what the game
 * wants and rests until the next frame is due. While the window is hidden, frames still run, but
 * slowly and without drawing.
 */
#include "engine/runtime/WindowHost.h"

#include <chrono>
#include <memory>
#include <thread>

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/core/Numbers.h"
#include "engine/device/SystemDevice.h"
#include "engine/device/Window.h"
#include "engine/input/Input.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Clock.h"

namespace Quillmere {

namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// For a display that does not hold frames back itself.
constexpr int kDefaultFrameRate = 120;
/// Out of sight the game only keeps its timers and requests alive.
constexpr int kHiddenFrameMs = 500;

std::string ClipboardText() {
    // SDL hands over memory that must go back through `SDL_free`, which the pointer does on every
    // way out.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void QueueKey(const SDL_Keysym& key) {
    // These keys bring no text event of their own, unlike ordinary characters, which arrive as
    // `SDL_TEXTINPUT`.
    if (key.sym == SDLK_BACKSPACE) Input().QueueTextEdit({TextEdit::Kind::Backspace, {}});
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) Input().QueueTextEdit({TextEdit::Kind::Submit, {}});
    // Ctrl+V, Cmd+V or a dedicated paste key. The clipboard is read only while something wants
    // text.
    const bool paste = key.sym == SDLK_PASTE || (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0);
    if (paste && Input().wantsText) Input().QueueTextEdit({TextEdit::Kind::Insert, ClipboardText()});
}

void QueueFinger(const SDL_TouchFingerEvent& finger, Touch::Phase phase) {
    // SDL's finger ids have 64 bits; keeping the low 31 makes them fit an `int` without turning
    // negative.
    constexpr SDL_FingerID kIdMask = 0x7FFFFFFF;
    // SDL gives positions from 0 to 1 with y downwards, while the game's y runs upwards. On a
    // screen of 400 by 800, a finger at (0.25, 0.25) lands at (100, 600).
    Input().QueueTouch(
        {static_cast<int>(finger.fingerId & kIdMask), phase, Vec2{finger.x, 1 - finger.y} * Screen().size});
}

class Host {
public:
    Host(const WindowOptions& window, RuntimeOptions options, const GameDefinition& game) {
        options.device = DescribeSystemDevice(options.dataFolder);
        // Capturing by reference works because the runtime calls this within its constructor,
        // while `window` still exists. By then the services that it uses have been started.
        options.openDisplay = [&] {
            _window = std::make_unique<Window>(window.title, Screen().portraitOnly);
            if (const auto icon = Assets().Locate(window.icon)) _window->SetIcon(*icon);
            Screen().size = _window->PixelSize();
            Audio().OpenDevice();
        };
        _runtime = std::make_unique<Runtime>(options, game);
    }

    void Run() {
        // A request to quit takes effect between frames, so the current frame always runs to its
        // end.
        for (auto last = SteadyClock::now(); !Device().IsQuitRequested();) {
            const auto start = SteadyClock::now();
            for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
            Screen().size = _window->PixelSize();
            // Measures from one frame's start to the next, so the time spent resting counts too.
            // The first frame covers next to nothing.
            _runtime->RunFrame(Duration(start - std::exchange(last, start)).count(), [this] { Draw(); });
            ShowKeyboard(Input().wantsText);
            Rest(start);
        }
    }

private:
    void Draw() {
        if (_hidden) return;
        _runtime->Draw();
        _window->Present();
    }

    static void ShowKeyboard(bool wanted) {
        // SDL is called only when the state differs, not in every frame.
        if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    void Rest(SteadyClock::time_point frameStart) const {
        if (_hidden) {
            // Without an event to fill, SDL leaves what arrives in its queue for the loop in
            // `Run`. An event such as the window's return therefore ends the wait early.
            SDL_WaitEventTimeout(nullptr, kHiddenFrameMs);
            return;
        }
        const int rate = Clock().frameRateCap > 0 ? Clock().frameRateCap : kDefaultFrameRate;
        // Counts from the start of the frame, so its work is part of the time. At a rate of 120 a
        // frame has about 8.3 ms: after 5 ms of work it sleeps 3.3, and a late one does not sleep.
        std::this_thread::sleep_until(frameStart + Duration(1.0 / rate));
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return Device().RequestQuit();
            case SDL_WINDOWEVENT: return Handle(event.window);
            case SDL_APP_WILLENTERBACKGROUND: return SetHidden(true);
            case SDL_APP_DIDENTERFOREGROUND: return SetHidden(false);
            case SDL_MOUSEBUTTONDOWN: return QueueButton(event.button, Touch::Phase::Began);
            case SDL_MOUSEBUTTONUP: return QueueButton(event.button, Touch::Phase::Ended);
            case SDL_MOUSEMOTION: return QueueMouse(event.motion.x, event.motion.y, Touch::Phase::Moved);
            case SDL_MOUSEWHEEL:
                return Input().QueueWheel(event.wheel.preciseY,
                                          _window->ToScreen(event.wheel.mouseX, event.wheel.mouseY));
            case SDL_FINGERDOWN: return QueueFinger(event.tfinger, Touch::Phase::Began);
            case SDL_FINGERMOTION: return QueueFinger(event.tfinger, Touch::Phase::Moved);
            case SDL_FINGERUP: return QueueFinger(event.tfinger, Touch::Phase::Ended);
            case SDL_KEYDOWN: return QueueKey(event.key.keysym);
            case SDL_TEXTINPUT: return Input().QueueTextEdit({TextEdit::Kind::Insert, event.text.text});
            case SDL_TEXTEDITING: return Input().QueueTextEdit({TextEdit::Kind::Compose, event.edit.text});
            default: return;
        }
    }

    void Handle(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: return _runtime->SetFocus(true);
            case SDL_WINDOWEVENT_FOCUS_LOST: return _runtime->SetFocus(false);
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: return SetHidden(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: return SetHidden(false);
            default: return;
        }
    }

    void SetHidden(bool hidden) {
        // Several events can report the same change, such as minimizing and hiding; the runtime
        // ignores the repeats.
        _hidden = hidden;
        _runtime->SetInBackground(hidden);
    }

    void QueueButton(const SDL_MouseButtonEvent& event, Touch::Phase phase) const {
        // Only the left button acts as a touch.
        if (event.button == SDL_BUTTON_LEFT) QueueMouse(event.x, event.y, phase);
    }

    void QueueMouse(int x, int y, Touch::Phase phase) const {
        // Movement is passed on with no button held as well, under the id kept for the mouse.
        Input().QueueTouch({Touch::kMouseId, phase, _window->ToScreen(x, y)});
    }

    std::unique_ptr<Window> _window; // outlives the runtime, whose textures need its context
    std::unique_ptr<Runtime> _runtime;
    bool _hidden = false;
};

} // namespace

void RunInWindow(const WindowOptions& window, RuntimeOptions options, const GameDefinition& game) {
    // The host lasts until this statement ends, so the runtime quits and then the window closes
    // before the function returns.
    Host(window, std::move(options), game).Run();
}

} // namespace Quillmere
