#include "engine/core/Application.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

struct AppState {
    std::vector<Application::BoolListener> focus;
    std::vector<Application::BoolListener> visibility;
    std::vector<Action> quit;
    bool focused = true;
    bool visible = true;
    bool quitting = false;
    bool quitRequested = false;
    std::optional<std::string> failure;
    std::string version = "0.1.0";
};

AppState& State() {
    static AppState state;
    return state;
}

template <class L>
void RemoveAll(std::vector<L>& list, const L& listener) {
    list.erase(std::remove(list.begin(), list.end(), listener), list.end());
}

// Listeners may add or remove listeners while being called: walk a copy, and skip a listener
// that an earlier one removed (its owner may be gone). Added ones wait for the next notice.
template <class L, class... A>
void CallAll(const std::vector<L>& list, A... args) {
    const std::vector<L> copy = list;
    for (const auto& l : copy) {
        if (std::find(list.begin(), list.end(), l) == list.end()) continue;
        try {
            l(args...);
        } catch (const std::exception& e) {
            Log::Error(std::string("Application notice failed: ") + e.what());
        }
    }
}

}  // namespace

void Application::AddFocusListener(BoolListener l) {
    State().focus.push_back(std::move(l));
}
void Application::RemoveFocusListener(const BoolListener& l) {
    RemoveAll(State().focus, l);
}
void Application::AddVisibilityListener(BoolListener l) {
    State().visibility.push_back(std::move(l));
}
void Application::RemoveVisibilityListener(const BoolListener& l) {
    RemoveAll(State().visibility, l);
}
void Application::AddQuitListener(Action l) {
    State().quit.push_back(std::move(l));
}
void Application::RemoveQuitListener(const Action& l) {
    RemoveAll(State().quit, l);
}

void Application::NotifyFocus(bool focused) {
    if (State().focused == focused) return;
    State().focused = focused;
    CallAll(State().focus, focused);
}

void Application::NotifyVisibility(bool visible) {
    if (State().visible == visible) return;
    State().visible = visible;
    CallAll(State().visibility, visible);
}

void Application::NotifyQuit() {
    if (State().quitting) return;
    State().quitting = true;
    CallAll(State().quit);
}

bool Application::isFocused() {
    return State().focused;
}
bool Application::isVisible() {
    return State().visible;
}
bool Application::isQuitting() {
    return State().quitting;
}
void Application::Quit() {
    State().quitRequested = true;
}
bool Application::quitRequested() {
    return State().quitRequested;
}

void Application::Fail(const std::string& message) {
    Log::Error(message);
    if (!State().failure) State().failure = message;
}

const std::optional<std::string>& Application::failure() {
    return State().failure;
}

std::string Application::version() {
    return State().version;
}
void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}

std::string Application::deviceUniqueIdentifier() {
    static std::string cached;
    if (!cached.empty()) return cached;
    const auto file = Paths::PersistentDataDir() / "device-id";
    if (std::ifstream in(file); in && std::getline(in, cached) && cached.size() == 32) {
        return cached;
    }
    std::random_device rd;
    std::ostringstream id;
    for (int i = 0; i < 4; ++i) {
        id << std::hex;
        id.width(8);
        id.fill('0');
        id << rd();
    }
    cached = id.str();
    std::ofstream(file) << cached << "\n";
    return cached;
}

void Application::Reset() {
    const std::string version = State().version;
    State() = AppState{};
    State().version = version;
}

}  // namespace engine
