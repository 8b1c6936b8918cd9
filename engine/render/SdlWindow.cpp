#include "engine/render/SdlWindow.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/input/Keyboard.h"

namespace engine {
namespace {

bool ToKey(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_SPACE: key = Key::Space; return true;
        case SDLK_ESCAPE: key = Key::Escape; return true;
        case SDLK_RETURN: key = Key::Return; return true;
        case SDLK_LEFT: key = Key::Left; return true;
        case SDLK_RIGHT: key = Key::Right; return true;
        case SDLK_UP: key = Key::Up; return true;
        case SDLK_DOWN: key = Key::Down; return true;
        default: return false;
    }
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("Cannot start SDL video: ") + SDL_GetError());
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        const std::string error = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("Cannot open the game window: " + error);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_Quit();
        throw std::runtime_error("Cannot create an OpenGL 3.3 core context: " + error);
    }
    SDL_GL_MakeCurrent(window_, context_);
    // The frame loop paces itself to the target frame rate.
    SDL_GL_SetSwapInterval(0);
    RefreshSize();
}

SdlWindow::~SdlWindow() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlWindow::RefreshSize() { SDL_GL_GetDrawableSize(window_, &width_, &height_); }

bool SdlWindow::PollEvents() {
    Keyboard::BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (hook_) hook_(e);
        switch (e.type) {
            case SDL_QUIT: open_ = false; break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                Key key;
                if (e.key.repeat == 0 && ToKey(e.key.keysym.sym, key)) {
                    e.type == SDL_KEYDOWN ? Keyboard::Press(key) : Keyboard::Release(key);
                }
                break;
            }
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: open_ = false; break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: RefreshSize(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: Application::NotifyFocus(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: Application::NotifyFocus(false); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: Application::NotifyVisibility(false); break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN: Application::NotifyVisibility(true); break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    return open_;
}

void SdlWindow::SwapBuffers() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
