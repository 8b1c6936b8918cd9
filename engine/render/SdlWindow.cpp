/*
 * Opens an SDL window with an OpenGL context and, on each PollEvents call, drains SDL's event
 * queue into the engine's keyboard, pointer and application state. The constructor fills `width_`
 * and `height_` through RefreshSize, which also publishes the display metrics. Resize events
 * repeat that, and the pointer conversions read the result. `open_` starts true and is only ever
 * set to false, so after a quit or close PollEvents keeps returning false.
 */
#include "engine/render/SdlWindow.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/DisplayMetrics.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/render/LeakCheckPause.h"

namespace engine {
namespace {

// Returns false and leaves `key` untouched for a key the engine does not track, so the caller must
// test the result before reading `key`.
bool ToKey(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_SPACE:
            key = Key::Space;
            return true;
        case SDLK_ESCAPE:
            key = Key::Escape;
            return true;
        case SDLK_RETURN:
            key = Key::Return;
            return true;
        case SDLK_LEFT:
            key = Key::Left;
            return true;
        case SDLK_RIGHT:
            key = Key::Right;
            return true;
        case SDLK_UP:
            key = Key::Up;
            return true;
        case SDLK_DOWN:
            key = Key::Down;
            return true;
        case SDLK_p:
            key = Key::P;
            return true;
        default:
            return false;
    }
}

// Mouse positions come in window points; the pointer stream is in drawable pixels.
glm::vec2 MouseToPixels(SDL_Window* window, int x, int y, int drawableW, int drawableH) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // A window without an area would divide by zero, so the position goes back unscaled.
    // Otherwise, in a window 800 points wide with a 1600 pixel drawable, x 100 becomes 200.
    if (w <= 0 || h <= 0) return {float(x), float(y)};
    return {x * float(drawableW) / float(w), y * float(drawableH) / float(h)};
}

PointerPhase MousePhase(Uint32 type) {
    return type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down
           : type == SDL_MOUSEBUTTONUP ? PointerPhase::Up
                                       : PointerPhase::Move;
}

// SDL_FINGERMOTION takes the last branch, as does any type that is neither down nor up.
PointerPhase FingerPhase(Uint32 type) {
    return type == SDL_FINGERDOWN ? PointerPhase::Down
           : type == SDL_FINGERUP ? PointerPhase::Up
                                  : PointerPhase::Move;
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height, bool hidden) {
    const LeakCheckPause pause;
    // Has to come before SDL_Init, which picks the video driver.
    if (hidden && !SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("Cannot start SDL video: ") + SDL_GetError());
    }
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI |
                         (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE);
    std::string error;
    // Tries 4 samples first, then none. SDL reads these attributes when it creates the window, so
    // a failed context costs the window too and the next round starts with a new one. `error`
    // keeps the message of the latest failure.
    for (const int samples : {4, 0}) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
        if (!window_) {
            error = std::string("Cannot open the game window: ") + SDL_GetError();
            continue;
        }
        context_ = SDL_GL_CreateContext(window_);
        if (context_) break;
        error = std::string("Cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    // A constructor that throws never reaches the destructor, so SDL is shut down here. The loop
    // has already destroyed any window whose context failed.
    if (!context_) {
        SDL_Quit();
        throw std::runtime_error(error);
    }
    SDL_GL_MakeCurrent(window_, context_);
    // The frame loop paces itself to the target frame rate.
    SDL_GL_SetSwapInterval(0);
    RefreshSize();
}

std::string SdlWindow::videoDriver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    // SDL gives null while no video driver is running, and a std::string must not be built from
    // null.
    return name ? name : "";
}

SdlWindow::~SdlWindow() {
    const LeakCheckPause pause;
    // Teardown runs in reverse order of creation: the context, its window, then SDL itself.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlWindow::RefreshSize() {
    // Asks for the drawable's size, not the window's, because the pointer stream is in drawable
    // pixels.
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    DisplayMetrics metrics;
    metrics.width = width_;
    metrics.height = height_;
    float diagonalDpi = 0;
    // Drivers without a density (offscreen, some X servers) keep the default.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &diagonalDpi, nullptr, nullptr) ==
            0 &&
        diagonalDpi > 0) {
        metrics.dpi = diagonalDpi;
    }
    DisplayMetrics::SetCurrent(metrics);
}

bool SdlWindow::PollEvents() {
    // Runs before the loop, so the keys fed below come after the frame has begun.
    Keyboard::BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The hook sees the event before the filters below, so it also gets key repeats, the
        // copies SDL makes between mouse and touch, and keys ToKey does not know.
        if (hook_) hook_(e);
        switch (e.type) {
            case SDL_QUIT:
                open_ = false;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                Key key;
                // A held key keeps sending SDL_KEYDOWN with `repeat` set; skipping those makes one
                // hold one press.
                if (e.key.repeat == 0 && ToKey(e.key.keysym.sym, key)) {
                    e.type == SDL_KEYDOWN ? Keyboard::Press(key) : Keyboard::Release(key);
                }
                break;
            }
            // SDL also reports touches as a mouse and the mouse as a touch; those copies are
            // skipped so each press reaches the stream once.
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    Pointer::Feed({0, MousePhase(e.type),
                                   MouseToPixels(window_, e.button.x, e.button.y, width_, height_),
                                   false});
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only while the left button is held, so a hovering mouse feeds
                // nothing.
                if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID) {
                    Pointer::Feed({0, PointerPhase::Move,
                                   MouseToPixels(window_, e.motion.x, e.motion.y, width_, height_),
                                   false});
                }
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                    // `preciseY` keeps the fractions of smooth-scrolling devices. A flipped wheel
                    // reports the opposite sign, so -1.5 is fed as 1.5.
                    const float steps = e.wheel.preciseY;
                    Pointer::FeedWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps
                                                                                   : steps);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                // The mouse feeds the stream as id 0, so finger ids are shifted by one: finger 0
                // becomes 1 and cannot be taken for the mouse. On a drawable 1600 pixels wide, a
                // finger at x 0.25 lands on pixel 400.
                if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) {
                    // Finger coordinates are 0 to 1 across the window.
                    Pointer::Feed({static_cast<std::int64_t>(e.tfinger.fingerId) + 1,
                                   FingerPhase(e.type),
                                   {e.tfinger.x * width_, e.tfinger.y * height_},
                                   true});
                }
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        // The window itself stays until the destructor; the loop goes on with the
                        // remaining events and the return value carries the request.
                        open_ = false;
                        break;
                    // SDL can send both events for one resize; the second refresh then just reads
                    // the size again.
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        RefreshSize();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        Application::NotifyFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        Application::NotifyFocus(false);
                        break;
                    // Visibility is told apart from focus, since a window can lose focus and still
                    // be in view.
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        Application::NotifyVisibility(false);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        Application::NotifyVisibility(true);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    return open_;
}

void SdlWindow::SwapBuffers() {
    // With the swap interval at 0 this does not wait for the display's refresh.
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
