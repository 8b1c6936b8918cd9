// A resizable SDL2 window with an OpenGL 3.3 core context. Implements: window events turned
// into the engine's notices (close -> quit request, focus lost / regained, hidden / shown),
// size tracking on resize, keyboard state, the mouse's left button, the wheel and touches fed to
// the pointer stream (drawable pixels), and buffer swaps.
#pragma once

#include <functional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlWindow {
public:
    // Opens the window; throws std::runtime_error with SDL's message if it cannot. A `hidden`
    // window is never shown: with SDL's offscreen video driver (chosen unless SDL_VIDEODRIVER
    // names another) it needs no display, for headless screenshots. Asks for 4x multisampling
    // and a stencil buffer, and goes without multisampling where it cannot be had.
    SdlWindow(const std::string& title, int width, int height, bool hidden = false);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles every pending event. Returns false once the window was asked to close.
    bool PollEvents();
    void SwapBuffers();
    // Size of the drawable in pixels (may differ from the window size on high-DPI screens).
    int width() const { return width_; }
    int height() const { return height_; }
    // The name of the SDL video driver in use ("x11", "wayland", "offscreen", ...).
    std::string videoDriver() const;

    // Extra handler for raw events (pointer input), called for every event.
    void SetEventHook(std::function<void(const SDL_Event&)> hook) { hook_ = std::move(hook); }

private:
    void RefreshSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0, height_ = 0;
    bool open_ = true;
    std::function<void(const SDL_Event&)> hook_;
};

}  // namespace engine
