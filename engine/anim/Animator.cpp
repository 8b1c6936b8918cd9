// Plays an animator controller on its object; advanced in FramePhase::Animate.
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEventRelay.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Steps animators once a frame through their controller's states. AdvanceAll walks one shared list
// of enabled animators, which OnEnable and OnDisable keep up, and Step does the work for each: it
// may take a transition, moves the clip time on, relays the clip events passed and writes the
// curves to the transforms. The controller is read-only here; parameter values, state, play time
// and curve targets belong to the animator. Until SetController has supplied a controller, a step
// does nothing.
std::vector<Animator*>& Animators() {
    static std::vector<Animator*> animators;
    return animators;
}

// True while AdvanceAll walks the list: animators disabled then leave a null behind.
bool g_advancing = false;

const std::string kNoState;

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    if (!controller_) {
        state_ = -1;
        targets_.clear();
        return;
    }
    // Slot i of values_ belongs to parameter i of the controller, so an index from ParameterIndex
    // or a transition condition can be used on it directly.
    for (const auto& p : controller_->parameters) values_.push_back(p.defaultValue);
    Rebind();
}

void Animator::Rebind() {
    if (controller_) Enter(controller_->defaultState);
}

void Animator::Enter(int state) {
    state_ = state;
    played_ = 0.0;
    // Lets the first step after entry fire events placed at time 0, which the interval test in
    // FireEvents would otherwise leave out.
    justEntered_ = true;
    targets_.clear();
    const AnimatorState& s = controller_->states[state];
    if (s.clip < 0) return;
    for (const auto& curve : controller_->clips[s.clip].curves) {
        // Paths are looked up once per state entry, not each frame. An entry is added whatever
        // Find returns, so that targets_[i] stays matched to curve i.
        targets_.emplace_back(curve.path.empty() ? &sceneObject() : sceneObject().Find(curve.path));
    }
}

bool Animator::HasParameter(const std::string& name) const {
    return controller_ && controller_->ParameterIndex(name) >= 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (!controller_) return;
    int i = controller_->ParameterIndex(name);
    if (i >= 0) values_[i] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(const std::string& name) const {
    int i = controller_ ? controller_->ParameterIndex(name) : -1;
    return i >= 0 && values_[i] != 0.0f;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (!controller_) return;
    int i = controller_->ParameterIndex(name);
    if (i >= 0) values_[i] = value;
}

float Animator::GetFloat(const std::string& name) const {
    int i = controller_ ? controller_->ParameterIndex(name) : -1;
    return i >= 0 ? values_[i] : 0.0f;
}

const std::string& Animator::currentStateName() const {
    return state_ >= 0 ? controller_->states[state_].name : kNoState;
}

float Animator::clipTime() const {
    if (state_ < 0) return 0.0f;
    const AnimatorState& s = controller_->states[state_];
    if (s.clip < 0) return 0.0f;
    const AnimationClip& clip = controller_->clips[s.clip];
    if (!clip.loop) return float(std::min<double>(played_, clip.length));
    double t = std::fmod(played_, double(clip.length));
    // The end of a cycle reads as its length, not as the next cycle's 0.
    if (t == 0.0 && played_ > 0.0) t = clip.length;
    return float(t);
}

void Animator::Step(float dt) {
    if (!controller_ || state_ < 0) return;
    for (const auto& t : controller_->transitions) {
        // A from of -1 matches whichever state is current. Transitions into the current state are
        // passed over; otherwise one from -1 with a lasting condition would restart its clip at
        // every step.
        if ((t.from != -1 && t.from != state_) || t.to == state_) continue;
        // Tested on the time reached by earlier steps, so the last stretch of the clip is played
        // and its events relayed before the state is left.
        if (t.exitAtEnd && !AtClipEnd()) continue;
        bool holds = std::all_of(t.conditions.begin(), t.conditions.end(), [&](const auto& c) {
            return (values_[c.parameter] != 0.0f) == c.value;
        });
        if (holds) {
            Enter(t.to);
            // Enter has changed state_, so going on would test the later transitions against the
            // new state. One step takes at most one transition.
            break;
        }
    }
    const AnimatorState& s = controller_->states[state_];
    if (s.clip < 0) return;
    const AnimationClip& clip = controller_->clips[s.clip];
    float speed = s.speed * (s.speedParameter >= 0 ? values_[s.speedParameter] : 1.0f);
    double before = played_;
    // A negative speed counts as 0, so time does not run backwards.
    double after = before + double(std::max(0.0f, dt * speed));
    if (!clip.loop) after = std::min(after, double(clip.length));
    bool includeFrom = justEntered_;
    // Flag and time are stored before events fire: a handler may call Rebind, whose fresh values
    // would be overwritten if this came later.
    justEntered_ = false;
    played_ = after;
    if (after > before || includeFrom) FireEvents(before, after, includeFrom);
    // A handler may have removed the controller; if it changed the state instead, the new state's
    // pose is applied.
    if (state_ >= 0 && controller_) Apply();
}

bool Animator::AtClipEnd() const {
    const AnimatorState& s = controller_->states[state_];
    if (s.clip < 0) return true;
    return played_ >= double(controller_->clips[s.clip].length);
}

// Relays events later than from, up to and including to, so neighbouring steps do not repeat one.
// With a looping clip of length 2 and a step from 1.9 to 2.6, an event at 2 fires in cycle 0, then
// one at 0.5 fires at 2.5 in cycle 1.
void Animator::FireEvents(double from, double to, bool includeFrom) {
    // Captured first: an event handler may change parameters, states or even the controller.
    auto controller = controller_;
    const AnimationClip& clip = controller->clips[controller->states[state_].clip];
    if (clip.events.empty()) return;
    AnimationEventRelay* relay = GetComponent<AnimationEventRelay>();
    if (!relay) return;
    const int state = state_;
    const double length = clip.length;
    long long firstCycle = (long long)std::floor(from / length);
    long long lastCycle = (long long)std::floor(to / length);
    for (long long k = std::max(0LL, firstCycle - 1); k <= lastCycle; ++k) {
        // A clip of length 2 that has reached 2 gives a last cycle of 1, where an event at 0 would
        // land on 2 and fire a second time.
        if (!clip.loop && k > 0) break;
        for (const auto& e : clip.events) {
            double at = double(k) * length + e.time;
            bool inside = (at > from || (includeFrom && at == from)) && at <= to;
            if (!inside) continue;
            relay->Relay(e.name);
            // The remaining events belong to a clip that is no longer playing.
            if (controller_ != controller || state_ != state) return;
        }
    }
}

void Animator::Apply() {
    const AnimatorState& s = controller_->states[state_];
    if (s.clip < 0) return;
    const AnimationClip& clip = controller_->clips[s.clip];
    float t = clipTime();
    for (std::size_t i = 0; i < clip.curves.size() && i < targets_.size(); ++i) {
        SceneObject* target = targets_[i].get();
        if (!target) continue;
        const AnimationCurve& curve = clip.curves[i];
        glm::vec3 v = curve.Evaluate(t);
        Transform& tr = target->transform();
        switch (curve.property) {
            case AnimatedProperty::LocalPosition:
                tr.localPosition = v;
                break;
            case AnimatedProperty::LocalEulerAngles:
                tr.SetLocalEulerAngles(v);
                break;
            case AnimatedProperty::LocalScale:
                tr.localScale = v;
                break;
        }
    }
}

void Animator::OnEnable() {
    static bool installed = false;
    if (!installed) {
        installed = true;
        Engine::AddSystem(FramePhase::Animate, [] { Animator::AdvanceAll(); });
    }
    Animators().push_back(this);
}

void Animator::OnDisable() {
    auto& animators = Animators();
    if (!g_advancing) {
        std::erase(animators, this);
        return;
    }
    // Erasing now would shift the next animator into the slot being stepped, skipping it.
    std::replace(animators.begin(), animators.end(), this, static_cast<Animator*>(nullptr));
}

void Animator::AdvanceAll() {
    float dt = Time::deltaTime();
    auto& animators = Animators();
    // Index walk: an event may enable animators (appended) or disable them (left null).
    g_advancing = true;
    for (std::size_t i = 0; i < animators.size(); ++i) {
        if (animators[i]) animators[i]->Step(dt);
    }
    g_advancing = false;
    // Nulls are swept only here, once no index into the list is in use.
    std::erase(animators, nullptr);
}

void Animator::RegisterContentType() {
    ComponentRegistry::Register<Animator>(
        "Animator", [](Animator& a, const nlohmann::json& f, ContentContext&) {
            if (f.contains("controller")) {
                a.SetController(AnimatorController::Load(f["controller"].get<std::string>()));
            }
        });
}

}  // namespace engine
