/*
 * Parses timed action lines into a list and replays them as pointer and key events. The whole text
 * is checked before an action list exists, so a script with a bad line does not play in part. Play
 * registers Step as an input system; Step starts a due action through Begin, carries it over the
 * following frames and finishes it before looking at the next. All playback state sits in one
 * shared Player, so a second Play replaces the first.
 */
#include "engine/ui/ScriptedInput.h"

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/GroundProjection.h"
#include "engine/input/Pointer.h"
#include "engine/input/TouchCameraController.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr std::int64_t kScriptPointer = 1001;  // a finger of its own, apart from real touches

const std::pair<const char*, Key> kKeys[] = {
    {"Space", Key::Space}, {"Escape", Key::Escape}, {"Return", Key::Return}, {"Left", Key::Left},
    {"Right", Key::Right}, {"Up", Key::Up},         {"Down", Key::Down},     {"P", Key::P}};

// std::stof accepts a numeric prefix, so the count of used characters must match the whole word:
// "12px" is refused, and so are "nan" and "inf". The exception thrown inside the try lands in the
// catch below, which gives bad words and std::stof's own range errors the same message.
float Number(std::istringstream& in, const std::string& what) {
    std::string word;
    if (!(in >> word)) throw std::runtime_error("missing " + what);
    try {
        std::size_t used = 0;
        const float v = std::stof(word, &used);
        if (used != word.size() || !std::isfinite(v)) throw std::invalid_argument(word);
        return v;
    } catch (const std::exception&) {
        throw std::runtime_error(what + " must be a number, got \"" + word + "\"");
    }
}

// Splits at white space, so a UI path in a script cannot contain a space.
std::string Word(std::istringstream& in, const std::string& what) {
    std::string word;
    if (!(in >> word)) throw std::runtime_error("missing " + what);
    return word;
}

// A step of playback: what the current action still has to do.
struct Running {
    InputAction action;
    enum class Phase { Press, Moving, Release } phase = Phase::Press;
    double startReal = 0;
    glm::vec2 from{0.0f}, to{0.0f};
};

// next is the index of the first action not yet started. Step starts nothing while running or
// heldKey is set, so at most one of the two is. A system of 0 means that no step is registered.
struct Player {
    std::vector<InputAction> actions;
    std::string source;
    std::size_t next = 0;
    std::optional<Running> running;
    std::optional<Key> heldKey;
    int played = 0;
    std::uint64_t system = 0;
    ScriptedInput::FloorProjector projector;
};

Player& P() {
    static Player player;
    return player;
}

// With a script screen of 900 x 1600 and a current one of 450 x 800, (300, 400) becomes (150,
// 200). Without a screen line the script size is zero and the point is used as it stands.
glm::vec2 Scaled(const InputAction& a, glm::vec2 p) {
    if (a.screen.x <= 0 || a.screen.y <= 0) return p;
    return p * Screen::size() / a.screen;
}

// Stop drops the remaining actions, so the first failure ends playback. It leaves the action list
// itself in place, which keeps the reference a valid for the caller.
void Fail(const InputAction& a, const std::string& problem) {
    Application::Fail(P().source + " line " + std::to_string(a.line) + ": " + problem);
    ScriptedInput::Stop();
}

void Feed(PointerPhase phase, glm::vec2 at) {
    Pointer::Feed({kScriptPointer, phase, at, true});
}

std::optional<glm::vec2> DefaultFloorProjection(const glm::vec3& world) {
    auto* cam = World::Get().FindObjectOfType<TouchCameraController>();
    if (!cam) return std::nullopt;
    // The camera on the controller's object is what the player sees and what taps are cast
    // from; the controller's own model stands in only without one.
    if (const Camera* view = cam->GetComponent<Camera>()) {
        const glm::vec3 p = view->WorldToScreenPoint(world);
        // Without a positive depth the point is not in front of the camera, so there is no place
        // to tap.
        if (p.z <= 0) return std::nullopt;
        return glm::vec2(p.x, p.y);
    }
    return PerspectiveProject(cam->transform(), cam->fieldOfView, cam->screenSize, world);
}

// Starts the action; false when it could not (the run has failed).
bool Begin(const InputAction& a) {
    Running r{a};
    r.startReal = Time::unscaledTime();
    switch (a.kind) {
        case InputAction::Kind::Key:
            // A key does not set running: it counts as played at once, and heldKey makes the next
            // Step release it.
            Keyboard::Press(a.key);
            P().heldKey = a.key;
            ++P().played;
            return true;
        case InputAction::Kind::Tap:
        case InputAction::Kind::Hold: {
            const auto p = ScriptedInput::UiPoint(a.path);
            // The path is looked up when the action starts, so it may name UI that an earlier
            // action opened. The point is then fixed: a hold is released there even if the element
            // has moved meanwhile.
            if (!p) {
                Fail(a, "no active UI element \"" + a.path + "\"");
                return false;
            }
            r.from = r.to = *p;
            break;
        }
        case InputAction::Kind::TapFloor: {
            const glm::vec3 world(a.a.x, 0.0f, a.a.y);
            // A custom projector replaces the camera lookup entirely; when it returns nothing the
            // action fails and the default is not tried.
            const auto p = P().projector ? P().projector(world) : DefaultFloorProjection(world);
            if (!p) {
                Fail(a, "the floor point cannot be seen (no touch camera, or it is behind it)");
                return false;
            }
            r.from = r.to = *p;
            break;
        }
        case InputAction::Kind::TapScreen:
        case InputAction::Kind::HoldScreen:
            r.from = r.to = Scaled(a, a.a);
            break;
        case InputAction::Kind::Drag:
            r.from = Scaled(a, a.a);
            r.to = Scaled(a, a.b);
            break;
    }
    Feed(PointerPhase::Down, r.from);
    // Taps and holds go straight to Release, where Step decides when to lift; a drag has to pass
    // through Moving first.
    r.phase = a.kind == InputAction::Kind::Drag ? Running::Phase::Moving : Running::Phase::Release;
    P().running = r;
    return true;
}

// Does one stage per call and returns, so a release never shares a step with its press, and
// actions do not overlap. An action whose time passes while another is in progress starts late, on
// the first step that finds nothing held or running.
void Step() {
    Player& p = P();
    if (p.heldKey) {
        Keyboard::Release(*p.heldKey);
        p.heldKey.reset();
        return;
    }
    if (p.running) {
        Running& r = *p.running;
        // Holds and drags are measured in unscaled time while start times below use game time, so
        // slowed game time delays the next action without stretching the current one.
        const double elapsed = Time::unscaledTime() - r.startReal;
        const float seconds = r.action.seconds;
        if (r.phase == Running::Phase::Moving) {
            // Half a second into a 2-second drag t is 0.25, a quarter of the way. A drag of zero
            // seconds goes to its end at once, which also avoids the division.
            const float t = seconds > 0 ? float(std::min(1.0, elapsed / seconds)) : 1.0f;
            Feed(PointerPhase::Move, glm::mix(r.from, r.to, t));
            // The release waits for the next step, so the end point arrives as a move before the
            // pointer goes up.
            if (t >= 1.0f) r.phase = Running::Phase::Release;
            return;
        }
        const bool holds = r.action.kind == InputAction::Kind::Hold ||
                           r.action.kind == InputAction::Kind::HoldScreen;
        if (holds && elapsed < seconds) return;
        Feed(PointerPhase::Up, r.to);
        p.running.reset();
        ++p.played;
        return;
    }
    // The tolerance keeps rounding in the clock from costing a frame: 1.9999995 is accepted for an
    // action at 2.
    if (p.next < p.actions.size() && Time::time() + 1e-6 >= p.actions[p.next].time) {
        // next advances before Begin runs, so when Begin fails, the end position that Stop writes
        // to next stays.
        Begin(p.actions[p.next++]);
    }
}

}  // namespace

// The match is exact and case-sensitive: "space" finds nothing.
std::optional<Key> KeyFromName(const std::string& name) {
    for (const auto& [n, k] : kKeys) {
        if (name == n) return k;
    }
    return std::nullopt;
}

// The result points to a string literal, so the caller need not copy or free it. A key outside the
// table gives "?", which KeyFromName does not accept.
const char* KeyName(Key key) {
    for (const auto& [n, k] : kKeys) {
        if (k == key) return n;
    }
    return "?";
}

std::vector<InputAction> ParseInputScript(const std::string& text, const std::string& source) {
    std::vector<InputAction> out;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    double last = 0;
    // The latest screen line applies to the actions after it, since each copies the value; a
    // script can change its size partway.
    glm::vec2 screen{0.0f};
    while (std::getline(lines, line)) {
        ++number;
        // A Windows line ending leaves a '\r' here. Kept, it would make a blank line look like
        // text and fail for want of a time.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        std::istringstream in(line);
        try {
            std::string head;
            in >> head;
            if (head == "screen") {
                // Braced initialisers are evaluated left to right, which guarantees that the width
                // is read before the height. The coordinate pairs below depend on the same rule;
                // plain function arguments would not give it.
                screen = {Number(in, "the screen width"), Number(in, "the screen height")};
                if (screen.x <= 0 || screen.y <= 0)
                    throw std::runtime_error("the screen size must be positive");
            } else {
                InputAction a{};
                a.line = number;
                a.screen = screen;
                // The time has already been taken from the line as its first word, so it gets its
                // own stream to pass through the same check as other numbers.
                std::istringstream tin(head);
                a.time = Number(tin, "the time");
                if (a.time < 0) throw std::runtime_error("the time must not be negative");
                // Equal times are allowed and play in file order, one after the other.
                if (a.time + 1e-9 < last) {
                    throw std::runtime_error("the time " + head +
                                             " is before the previous action's");
                }
                last = a.time;
                const std::string verb = Word(in, "an action");
                if (verb == "tap") {
                    a.kind = InputAction::Kind::Tap;
                    a.path = Word(in, "the UI path");
                } else if (verb == "tap-screen") {
                    a.kind = InputAction::Kind::TapScreen;
                    a.a = {Number(in, "x"), Number(in, "y")};
                } else if (verb == "tap-floor") {
                    a.kind = InputAction::Kind::TapFloor;
                    a.a = {Number(in, "x"), Number(in, "z")};
                } else if (verb == "hold") {
                    a.kind = InputAction::Kind::Hold;
                    a.path = Word(in, "the UI path");
                    a.seconds = Number(in, "the seconds");
                } else if (verb == "hold-screen") {
                    a.kind = InputAction::Kind::HoldScreen;
                    a.a = {Number(in, "x"), Number(in, "y")};
                    a.seconds = Number(in, "the seconds");
                } else if (verb == "drag") {
                    a.kind = InputAction::Kind::Drag;
                    a.a = {Number(in, "x0"), Number(in, "y0")};
                    a.b = {Number(in, "x1"), Number(in, "y1")};
                    a.seconds = Number(in, "the seconds");
                } else if (verb == "key") {
                    a.kind = InputAction::Kind::Key;
                    const std::string name = Word(in, "the key");
                    const auto key = KeyFromName(name);
                    if (!key) {
                        throw std::runtime_error("unknown key \"" + name +
                                                 "\" (Space Escape Return Left Right Up Down)");
                    }
                    a.key = *key;
                } else {
                    throw std::runtime_error("unknown action \"" + verb +
                                             "\" (tap, tap-screen, tap-floor, hold, hold-screen, "
                                             "drag, key)");
                }
                // Actions without a duration keep the default of 0 and pass.
                if (a.seconds < 0) throw std::runtime_error("the seconds must not be negative");
                out.push_back(std::move(a));
            }
            std::string extra;
            // Catches leftovers on screen lines too, such as a third number after the height.
            if (in >> extra) throw std::runtime_error("unexpected \"" + extra + "\" at the end");
        } catch (const std::exception& e) {
            throw std::runtime_error(source + " line " + std::to_string(number) + ": " + e.what());
        }
    }
    return out;
}

std::vector<InputAction> ReadInputScript(const std::filesystem::path& file) {
    // A folder opens as an empty stream and would play as an empty script.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec) && std::filesystem::exists(file, ec)) {
        throw std::runtime_error(file.string() + ": not a file, so not an input script");
    }
    std::ifstream in(file, std::ios::binary);
    // A path that does not exist passes the check above and is reported here.
    if (!in) throw std::runtime_error(file.string() + ": cannot open the input script");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return ParseInputScript(buffer.str(), file.string());
}

void ScriptedInput::Play(std::vector<InputAction> actions, std::string source) {
    // Lifts whatever an earlier script still holds and removes its system; otherwise two steps per
    // frame would drive the same Player.
    Stop();
    Player& p = P();
    p.actions = std::move(actions);
    p.source = std::move(source);
    p.next = 0;
    p.played = 0;
    p.system = Engine::AddSystem(FramePhase::Input, [] { Step(); });
}

// Lifts a held finger or key so that the game is not left with it stuck down. An interrupted drag
// goes up at its end point, not where it had got to, and an interrupted pointer action is not
// counted as played.
void ScriptedInput::Stop() {
    Player& p = P();
    if (p.system) Engine::RemoveSystem(p.system);
    p.system = 0;
    if (p.running) Feed(PointerPhase::Up, p.running->to);
    if (p.heldKey) Keyboard::Release(*p.heldKey);
    p.running.reset();
    p.heldKey.reset();
    // With next at the end, finished() is true after a stop or failure as well as after a full
    // run.
    p.next = p.actions.size();
}

bool ScriptedInput::finished() {
    const Player& p = P();
    return p.next >= p.actions.size() && !p.running && !p.heldKey;
}

int ScriptedInput::played() {
    return P().played;
}

// The projector is kept across Play and Stop; an empty function brings back the camera lookup.
void ScriptedInput::SetFloorProjector(FloorProjector projector) {
    P().projector = std::move(projector);
}

// Tries the path as given, then below "UI/UIRoot", then below each object named "UIRoot" that the
// loaded scenes yield.
std::optional<glm::vec2> ScriptedInput::UiPoint(const std::string& path) {
    SceneObject* o = World::Get().Find(path);
    if (!o) {
        if (SceneObject* root = World::Get().Find("UI/UIRoot")) o = root->Find(path);
    }
    if (!o) {
        for (Scene* scene : World::Get().LoadedScenes()) {
            for (const auto& r : scene->roots()) {
                for (SceneObject* d : r->Descendants(false)) {
                    if (d->name() == "UIRoot") {
                        // The search goes on after a match, so the last one found is used.
                        if (SceneObject* found = d->Find(path)) o = found;
                    }
                }
            }
        }
    }
    // An inactive element counts as missing, so a tap on hidden UI fails instead of pressing
    // whatever lies at that point.
    if (!o || !o->activeInHierarchy()) return std::nullopt;
    auto* rect = o->GetComponent<RectTransform>();
    if (!rect) return std::nullopt;
    return rect->ScreenCenter();
}

}  // namespace engine
