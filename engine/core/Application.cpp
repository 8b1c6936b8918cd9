/*
 * Holds the application's state for the whole process in one static AppState and tells listeners
 * when it changes. The platform side calls the Notify methods, which ignore a repeated state,
 * store a new one and then call the listeners through CallAll. Quit and Fail only record a request
 * or an error for the frame loop to act on; neither calls the quit listeners itself.
 */
#include "engine/core/Application.h"

#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/ListenerList.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

struct AppState {
    // Notices go out in the order the listeners came.
    ListenerList<void(bool)> focus;
    ListenerList<void(bool)> visibility;
    ListenerList<void()> quit;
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

// Each listener is guarded: one failing notice does not keep the others from theirs.
template <class List, class... A>
void CallAll(List& list, A... args) {
    // The arguments are passed on without being moved from, because the same values go to each
    // listener in turn. Only exceptions derived from std::exception are caught here.
    list.ForEach([&](const typename List::Listener& l) {
        try {
            l(args...);
        } catch (const std::exception& e) {
            Log::Error(std::string("Application notice failed: ") + e.what());
        }
    });
}

}  // namespace

void Application::AddFocusListener(BoolListener l) {
    State().focus.Add(std::move(l));
}
void Application::RemoveFocusListener(const BoolListener& l) {
    State().focus.RemoveAll(l);
}
void Application::AddVisibilityListener(BoolListener l) {
    State().visibility.Add(std::move(l));
}
void Application::RemoveVisibilityListener(const BoolListener& l) {
    State().visibility.RemoveAll(l);
}
void Application::AddQuitListener(Action l) {
    State().quit.Add(std::move(l));
}
void Application::RemoveQuitListener(const Action& l) {
    State().quit.RemoveAll(l);
}

void Application::NotifyFocus(bool focused) {
    if (State().focused == focused) return;
    // Stored before the listeners run, so one that asks isFocused sees the new value, and a nested
    // notice with the same value returns above.
    State().focused = focused;
    CallAll(State().focus, focused);
}

void Application::NotifyVisibility(bool visible) {
    if (State().visible == visible) return;
    State().visible = visible;
    CallAll(State().visibility, visible);
}

void Application::NotifyQuit() {
    // quitting stays set until Reset, so listeners are told once even if the platform reports the
    // quit again.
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
    // Later failures are logged but don't replace the first.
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

// Looks in memory first, then in the file, and makes a new identifier only when neither has one.
// The file's first line counts only at exactly 32 characters, the length made below: four numbers
// of eight hex digits.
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
        // width applies to the next output only, so it is set again for each number; 0x1a2b
        // becomes 00001a2b.
        id.width(8);
        id.fill('0');
        id << rd();
    }
    cached = id.str();
    std::ofstream(file) << cached << "\n";
    return cached;
}

// The version and the cached device identifier are kept.
void Application::Reset() {
    AppState& s = State();
    s.focus.Clear();
    s.visibility.Clear();
    s.quit.Clear();
    s.focused = s.visible = true;
    s.quitting = s.quitRequested = false;
    s.failure.reset();
}

}  // namespace engine
