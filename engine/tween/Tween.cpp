// Tweens: timed changes of a transform, a colour or a value, run in FramePhase::Tweens.
#include "engine/tween/Tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// A tween's path lives for one tween: a coarser distance table measures it at half the cost,
// with points a little less evenly spread.
constexpr int kTweenPathSamples = 12;

// What a tween changes, and so which fields of its record count. Begin reads the start value for
// the kind and Apply writes the value for the current progress, so a new kind needs a case in both
// and, if its target is not a SceneObject, in TargetAlive and Resolve as well. The Axis kinds and
// Value use only the x of from and to.
enum class Kind {
    Move,
    LocalMove,
    LocalMoveAxis,
    Scale,
    ScaleAxis,
    Rotate,
    LocalRotate,
    PunchPosition,
    PunchScale,
    Path,
    Color,
    Fade,
    Value
};

// One slot of the pool, reused by tween after tween. The generation goes up on release, so a
// handle to an earlier tween no longer matches. The start values are filled in by Begin, except
// for Value, which gets its start when it is made.
struct Record {
    std::uint32_t generation = 1;
    std::uint64_t bornInUpdate = 0;
    bool active = false;
    bool started = false;
    bool unscaled = false;
    bool relative = false;
    Kind kind = Kind::Value;
    Ease ease = kDefaultEase;
    float delay = 0.0f;
    float duration = 0.0f;
    float elapsed = 0.0f;
    // Compared by address and never dereferenced: the SceneObject, the IColorTarget or the key
    // given to Value.
    const void* key = nullptr;
    Ref<SceneObject> object;
    IColorTarget* color = nullptr;
    std::shared_ptr<bool> colorToken;
    glm::vec4 from{0.0f}, to{0.0f};
    glm::quat qFrom{1, 0, 0, 0}, qTo{1, 0, 0, 0};
    // 0, 1 or 2 for x, y or z; clamped when the tween is made, since it indexes a vector.
    int axis = 0;
    int vibrato = 10;
    float elasticity = 1.0f;
};

// The parts of a tween the frame loop does not read for most kinds, kept apart so the records
// it walks every frame stay small.
struct ColdRecord {
    PathShape shape = PathShape::CatmullRom;
    std::vector<glm::vec3> waypoints;  // [0] is filled with the start position
    SplinePath path;
    std::size_t pathHint = 0;  // where the last point was found in the path's distance table
    std::function<void(float)> apply;
    std::function<void()> onComplete;
};

// Paths that tweens ran lately, measured once and kept relative to their start: a tween along
// the same hop from another start (goods flying the same way from a different slot) reuses the
// measurement instead of measuring again.
class PathShapes {
public:
    // Fills `path` with `waypoints` (the first is the start); true when a kept shape served.
    void Fill(SplinePath& path, std::span<const glm::vec3> waypoints, PathShape shape) {
        // Waypoints are compared relative to the start, so a hop from (0, 0, 0) to (1, 2, 0)
        // matches one from (5, 0, 1) to (6, 2, 1). The first needs no comparison, as its
        // difference is zero.
        const glm::vec3 start = waypoints[0];
        for (Entry& e : entries_) {
            if (e.shape != shape || e.relative.size() != waypoints.size()) continue;
            bool same = true;
            for (std::size_t i = 1; i < waypoints.size() && same; ++i) {
                same = Close(e.relative[i], waypoints[i] - start);
            }
            if (!same) continue;
            path.SetShifted(e.path, start);
            return;
        }
        path.SetPoints(waypoints, shape, kTweenPathSamples);
        // A miss overwrites the kept shapes in turn, oldest first. The path is shifted back to the
        // origin, so that a later hit needs just one shift by its own start.
        Entry& e = entries_[next_];
        next_ = (next_ + 1) % entries_.size();
        e.shape = shape;
        e.relative.resize(waypoints.size());
        for (std::size_t i = 0; i < waypoints.size(); ++i) e.relative[i] = waypoints[i] - start;
        e.path.SetShifted(path, -start);
    }

private:
    // Starts differ, so the differences are rounded differently: equal within a micrometre.
    static bool Close(const glm::vec3& a, const glm::vec3& b) {
        const glm::vec3 d = glm::abs(a - b);
        return d.x <= 1e-6f && d.y <= 1e-6f && d.z <= 1e-6f;
    }

    struct Entry {
        PathShape shape = PathShape::Linear;
        std::vector<glm::vec3> relative;  // empty: unused
        SplinePath path;                  // starting at the origin
    };
    std::array<Entry, 8> entries_;
    std::size_t next_ = 0;
};

// The tweens and their bookkeeping. A tween has the same index in records and cold, so both must
// grow together; free lists the released indices. Growing moves the elements, so a Record
// reference does not survive a call that may start a tween.
struct Pool {
    PathShapes shapes;
    std::vector<Record> records;
    std::vector<ColdRecord> cold;  // cold[i] goes with records[i]
    std::vector<std::uint32_t> free;
    int active = 0;
    std::uint64_t updateSerial = 0;
    bool installed = false;
};

Pool& pool() {
    static Pool p;
    return p;
}

// Turns a handle's index and generation into its record, or null once that tween has ended, even
// if the slot now runs another one.
Record* Lookup(std::uint32_t index, std::uint32_t generation) {
    auto& p = pool();
    if (index >= p.records.size()) return nullptr;
    Record& r = p.records[index];
    return (r.active && r.generation == generation) ? &r : nullptr;
}

// Frees a slot without running onComplete. The caller must have checked that it is active: a
// second release would put the index on the free list twice and hand it to two tweens. Clearing
// the callbacks frees what they captured.
void Release(std::uint32_t index) {
    auto& p = pool();
    Record& r = p.records[index];
    r.active = false;
    ++r.generation;
    r.object.reset();
    r.colorToken.reset();
    r.color = nullptr;
    p.cold[index].apply = nullptr;
    p.cold[index].onComplete = nullptr;
    p.free.push_back(index);
    --p.active;
}

// Finds the index from the record's address, so r must be an element of the pool, not a copy.
ColdRecord& ColdOf(const Record& r) {
    auto& p = pool();
    return p.cold[std::size_t(&r - p.records.data())];
}

bool TargetAlive(const Record& r) {
    switch (r.kind) {
        case Kind::Color:
        case Kind::Fade:
            return !r.colorToken || *r.colorToken;
        case Kind::Value:
            return true;
        default:
            return r.object.get() != nullptr;
    }
}

glm::vec3 Lerp(const glm::vec4& a, const glm::vec4& b, float e) {
    return glm::vec3(a + (b - a) * e);
}

// Reads the start value when the delay is over rather than when the tween is made, so a delayed
// tween starts from where its target is by then. A relative target becomes absolute here, which
// must happen once: Update and Complete check started first. With x at 3 and a relative move of 2,
// to.x becomes 5.
void Begin(Record& r) {
    r.started = true;
    if (r.kind == Kind::Color || r.kind == Kind::Fade) {
        r.from = r.color->GetColor();
        if (r.relative) r.to += r.from;
        return;
    }
    if (r.kind == Kind::Value) return;
    Transform& t = r.object->transform();
    auto start = [&](const glm::vec3& v) {
        r.from = glm::vec4(v, 0.0f);
        if (r.relative) r.to += r.from;
    };
    switch (r.kind) {
        case Kind::Move:
            start(t.position());
            break;
        case Kind::LocalMove:
            start(t.localPosition);
            break;
        case Kind::Scale:
            start(t.localScale);
            break;
        case Kind::LocalMoveAxis:
        case Kind::ScaleAxis: {
            glm::vec3 v = r.kind == Kind::ScaleAxis ? t.localScale : t.localPosition;
            r.from.x = v[r.axis];
            if (r.relative) r.to.x += r.from.x;
            break;
        }
        case Kind::Rotate:
        case Kind::LocalRotate:
            r.qFrom = r.kind == Kind::Rotate ? t.rotation() : t.localRotation;
            // Multiplied on the right, a relative turn is about the object's own axes as they
            // stand at the start.
            r.qTo = r.relative ? r.qFrom * r.qTo : r.qTo;
            break;
        case Kind::PunchPosition:
            r.from = glm::vec4(t.localPosition, 0.0f);
            break;
        case Kind::PunchScale:
            r.from = glm::vec4(t.localScale, 0.0f);
            break;
        case Kind::Path: {
            ColdRecord& c = ColdOf(r);
            // Fills the placeholder that Path left in front, so the curve starts where the object
            // is now.
            c.waypoints[0] = t.position();
            pool().shapes.Fill(c.path, c.waypoints, c.shape);
            c.pathHint = 0;
        } break;
        default:
            break;
    }
}

// Whether the tween's target still lives; for a transform tween `object` is set to it.
bool Resolve(const Record& r, SceneObject*& object) {
    switch (r.kind) {
        case Kind::Color:
        case Kind::Fade:
            return !r.colorToken || *r.colorToken;
        case Kind::Value:
            return true;
        default:
            object = r.object.get();
            return object != nullptr;
    }
}

// Places the target at linear progress p in [0, 1]; `object` is a transform tween's live target.
void Apply(Record& r, float p, SceneObject* object) {
    float e = Evaluate(r.ease, p);
    switch (r.kind) {
        case Kind::Color:
            r.color->SetColor(r.from + (r.to - r.from) * e);
            return;
        case Kind::Fade: {
            // Reads the current colour again and changes only alpha, so red, green and blue stay
            // as whatever else last set them.
            glm::vec4 c = r.color->GetColor();
            c.a = r.from.a + (r.to.a - r.from.a) * e;
            r.color->SetColor(c);
            return;
        }
        case Kind::Value: {
            ColdRecord& cold = ColdOf(r);
            if (!cold.apply) return;
            // The callback may start tweens (moving the record table) or kill this one, so it
            // runs from a local and goes back only to a record that still holds this tween.
            auto& records = pool().records;
            // Index and generation are taken before the call, because r may no longer be valid
            // after it.
            const auto index = std::uint32_t(&r - records.data());
            const std::uint32_t generation = r.generation;
            std::function<void(float)> apply = std::move(cold.apply);
            apply(r.from.x + (r.to.x - r.from.x) * e);
            if (Lookup(index, generation)) pool().cold[index].apply = std::move(apply);
            return;
        }
        default:
            break;
    }
    Transform& t = object->transform();
    switch (r.kind) {
        case Kind::Move:
            t.SetPosition(Lerp(r.from, r.to, e));
            break;
        case Kind::LocalMove:
            t.localPosition = Lerp(r.from, r.to, e);
            break;
        case Kind::Scale:
            t.localScale = Lerp(r.from, r.to, e);
            break;
        case Kind::LocalMoveAxis:
        case Kind::ScaleAxis: {
            // The field is written whole, so the transform knows it moved.
            glm::vec3 v = r.kind == Kind::ScaleAxis ? t.localScale : t.localPosition;
            v[r.axis] = r.from.x + (r.to.x - r.from.x) * e;
            (r.kind == Kind::ScaleAxis ? t.localScale : t.localPosition) = v;
            break;
        }
        case Kind::Rotate:
            // slerp takes the shorter way round, so a target 270 degrees away is reached by
            // turning 90 the other way.
            t.SetRotation(glm::slerp(r.qFrom, r.qTo, e));
            break;
        case Kind::LocalRotate:
            t.localRotation = glm::slerp(r.qFrom, r.qTo, e);
            break;
        case Kind::PunchPosition:
        case Kind::PunchScale: {
            // A sine swing that dies out linearly; backward swings are scaled by elasticity.
            float swing = std::sin(p * float(r.vibrato) * 3.14159265f);
            // With vibrato 10 there are ten half swings. At p = 0.05 the sine is 1 and the offset
            // 0.95 of the punch; at p = 0.15 the sine is -1, giving -0.85 times elasticity.
            if (swing < 0.0f) swing *= r.elasticity;
            glm::vec3 v = glm::vec3(r.from) + glm::vec3(r.to) * (swing * (1.0f - p));
            if (p >= 1.0f) v = glm::vec3(r.from);
            (r.kind == Kind::PunchScale ? t.localScale : t.localPosition) = v;
            break;
        }
        case Kind::Path: {
            ColdRecord& c = ColdOf(r);
            // The ease acts on distance, not on the curve parameter, so unevenly spaced waypoints
            // do not change the speed. Where a Back ease leaves 0 to 1, PointAtDistance holds the
            // object at the end of the path.
            t.SetPosition(c.path.PointAtDistance(e * c.path.length(), c.pathHint));
        } break;
        default:
            break;
    }
}

// Jumps to the end, frees the record, then runs the callback (which may start new tweens).
void Complete(std::uint32_t index) {
    auto& p = pool();
    {
        Record& r = p.records[index];
        // Kept because Apply may run a callback that moves the record table, after which r is not
        // valid.
        const std::uint32_t generation = r.generation;
        if (TargetAlive(r)) {
            // A tween completed during its delay has no start value or absolute target yet.
            if (!r.started) Begin(r);
            Apply(r, 1.0f, r.object.get());
        }
        // A value callback that killed its own tween on this last step has freed the record.
        if (!Lookup(index, generation)) return;
    }
    // Moved out first, as Release clears it. Releasing before the call lets the callback reuse the
    // slot and see this tween as inactive.
    std::function<void()> callback = std::move(p.cold[index].onComplete);
    Release(index);
    if (callback) callback();
}

std::pair<Record*, TweenHandle> Make(Kind kind, float duration);

}  // namespace

// Makes a fresh record; the friend access to TweenHandle lives here.
class TweenFactory {
public:
    static TweenHandle HandleFor(std::uint32_t index, std::uint32_t generation);
};

namespace {

// Takes the most recently freed slot or adds one, and resets the fields the kinds share. Fields of
// a single kind, such as axis or vibrato, keep old values until the caller sets them. The returned
// pointer holds only until the next Make, which may move the table. The first call installs the
// frame system.
std::pair<Record*, TweenHandle> Make(Kind kind, float duration) {
    auto& p = pool();
    if (!p.installed) {
        p.installed = true;
        Engine::AddSystem(FramePhase::Tweens, [] { Tweens::Update(); });
    }
    std::uint32_t index;
    if (!p.free.empty()) {
        index = p.free.back();
        p.free.pop_back();
    } else {
        index = std::uint32_t(p.records.size());
        p.records.emplace_back();
        p.cold.emplace_back();
    }
    Record& r = p.records[index];
    r.active = true;
    r.started = false;
    r.unscaled = false;
    r.relative = false;
    r.kind = kind;
    r.ease = kDefaultEase;
    r.delay = 0.0f;
    // A zero or negative duration finishes on the first step after the delay.
    r.duration = std::max(0.0f, duration);
    r.elapsed = 0.0f;
    r.key = nullptr;
    r.bornInUpdate = p.updateSerial;
    ++p.active;
    return {&r, TweenFactory::HandleFor(index, r.generation)};
}

TweenHandle MakeTransform(Kind kind, Transform& t, const glm::vec4& to, float duration) {
    auto [r, handle] = Make(kind, duration);
    r->object = &t.sceneObject();
    r->key = &t.sceneObject();
    r->to = to;
    return handle;
}

// Goes through the whole table, which never shrinks, so the cost depends on the slots and not on
// the matches. Returns how many tweens it ended; without complete, their onComplete is dropped.
int KillWhere(const void* key, bool complete) {
    auto& p = pool();
    int count = 0;
    for (std::uint32_t i = 0; i < p.records.size(); ++i) {
        Record& r = p.records[i];
        if (!r.active || r.key != key) continue;
        ++count;
        if (complete) {
            Complete(i);
        } else {
            Release(i);
        }
    }
    return count;
}

}  // namespace

TweenHandle TweenFactory::HandleFor(std::uint32_t index, std::uint32_t generation) {
    return TweenHandle(index, generation);
}

bool TweenHandle::IsActive() const {
    return Lookup(index_, generation_) != nullptr;
}

// Like the other setters, does nothing on a handle whose tween has ended, and returns the handle
// for chaining.
TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Record* r = Lookup(index_, generation_)) r->ease = ease;
    return *this;
}

// Counts only until the tween starts; Update has used the delay up by then and does not read it
// again.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Record* r = Lookup(index_, generation_)) r->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) {
    if (Record* r = Lookup(index_, generation_)) r->unscaled = unscaledTime;
    return *this;
}

// Has an effect only before the tween starts, as Begin is the one place that reads it.
TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (Record* r = Lookup(index_, generation_)) r->relative = relative;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (Lookup(index_, generation_)) pool().cold[index_].onComplete = std::move(callback);
    return *this;
}

// Without complete the target stays where it is and onComplete is dropped.
void TweenHandle::Kill(bool complete) {
    if (!Lookup(index_, generation_)) return;
    if (complete) {
        Complete(index_);
    } else {
        Release(index_);
    }
}

TweenHandle Tweens::Move(Transform& t, const glm::vec3& target, float duration) {
    return MakeTransform(Kind::Move, t, glm::vec4(target, 0.0f), duration);
}

TweenHandle Tweens::LocalMove(Transform& t, const glm::vec3& target, float duration) {
    return MakeTransform(Kind::LocalMove, t, glm::vec4(target, 0.0f), duration);
}

TweenHandle Tweens::LocalMoveAxis(Transform& t, int axis, float target, float duration) {
    TweenHandle h = MakeTransform(Kind::LocalMoveAxis, t, glm::vec4(target, 0, 0, 0), duration);
    pool().records[h.index_].axis = std::clamp(axis, 0, 2);
    return h;
}

TweenHandle Tweens::Scale(Transform& t, const glm::vec3& target, float duration) {
    return MakeTransform(Kind::Scale, t, glm::vec4(target, 0.0f), duration);
}

TweenHandle Tweens::ScaleAxis(Transform& t, int axis, float target, float duration) {
    TweenHandle h = MakeTransform(Kind::ScaleAxis, t, glm::vec4(target, 0, 0, 0), duration);
    pool().records[h.index_].axis = std::clamp(axis, 0, 2);
    return h;
}

TweenHandle Tweens::Rotate(Transform& t, const glm::vec3& degrees, float duration) {
    TweenHandle h = MakeTransform(Kind::Rotate, t, glm::vec4(0.0f), duration);
    pool().records[h.index_].qTo = Transform::Euler(degrees);
    return h;
}

TweenHandle Tweens::LocalRotate(Transform& t, const glm::vec3& degrees, float duration) {
    TweenHandle h = MakeTransform(Kind::LocalRotate, t, glm::vec4(0.0f), duration);
    pool().records[h.index_].qTo = Transform::Euler(degrees);
    return h;
}

TweenHandle Tweens::PunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                                  float elasticity) {
    TweenHandle h = MakeTransform(Kind::PunchPosition, t, glm::vec4(punch, 0.0f), duration);
    Record& r = pool().records[h.index_];
    r.vibrato = std::max(1, vibrato);
    r.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    r.ease = Ease::Linear;
    return h;
}

TweenHandle Tweens::PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato,
                               float elasticity) {
    // The set-up is the same for both, and the kind can still be changed because the tween has not
    // begun and has read no start value.
    TweenHandle h = PunchPosition(t, punch, duration, vibrato, elasticity);
    pool().records[h.index_].kind = Kind::PunchScale;
    return h;
}

TweenHandle Tweens::Path(Transform& t, std::span<const glm::vec3> waypoints, float duration,
                         PathShape shape) {
    TweenHandle h = MakeTransform(Kind::Path, t, glm::vec4(0.0f), duration);
    ColdRecord& c = pool().cold[h.index_];
    c.shape = shape;
    c.waypoints.clear();
    // Placeholder for the start position, which Begin fills in. With no waypoints it is the sole
    // point, and the object stays at its start for the duration.
    c.waypoints.push_back(glm::vec3(0.0f));
    c.waypoints.insert(c.waypoints.end(), waypoints.begin(), waypoints.end());
    return h;
}

TweenHandle Tweens::Color(IColorTarget& target, const glm::vec4& rgba, float duration) {
    auto [r, handle] = Make(Kind::Color, duration);
    r->color = &target;
    r->colorToken = target.ColorTargetToken();
    r->key = &target;
    r->to = rgba;
    return handle;
}

TweenHandle Tweens::Fade(IColorTarget& target, float alpha, float duration) {
    // Once the kind is Fade, only the alpha of this colour is used.
    TweenHandle h = Color(target, glm::vec4(0, 0, 0, alpha), duration);
    pool().records[h.index_].kind = Kind::Fade;
    return h;
}

TweenHandle Tweens::Value(float from, float to, float duration, std::function<void(float)> apply,
                          const void* key) {
    auto [r, handle] = Make(Kind::Value, duration);
    r->from = glm::vec4(from, 0, 0, 0);
    r->to = glm::vec4(to, 0, 0, 0);
    pool().cold[handle.index_].apply = std::move(apply);
    // May be null; the tween can then be ended early only through its handle or KillAll.
    r->key = key;
    return handle;
}

int Tweens::Kill(const SceneObject* target, bool complete) {
    return target ? KillWhere(target, complete) : 0;
}

int Tweens::Kill(const Transform* target, bool complete) {
    // Transform tweens are keyed by their SceneObject, so this also ends those started through it.
    return target ? KillWhere(&target->sceneObject(), complete) : 0;
}

int Tweens::Kill(const IColorTarget* target, bool complete) {
    // Passes the address of the IColorTarget part, the same one Color stored; the address of the
    // whole object can differ.
    return target ? KillWhere(target, complete) : 0;
}

int Tweens::Kill(const void* key, bool complete) {
    // Null is turned away, since it is also the key of Value tweens made without one and would
    // match them all.
    return key ? KillWhere(key, complete) : 0;
}

// Completes nothing and runs no callback; targets stay as they are.
int Tweens::KillAll() {
    auto& p = pool();
    int count = 0;
    for (std::uint32_t i = 0; i < p.records.size(); ++i) {
        if (!p.records[i].active) continue;
        Release(i);
        ++count;
    }
    return count;
}

int Tweens::ActiveCount() {
    return pool().active;
}

// Reserves all three lists, so up to count tweens can run at once without a growth moving the
// records.
void Tweens::Reserve(std::size_t count) {
    auto& p = pool();
    p.records.reserve(count);
    p.cold.reserve(count);
    p.free.reserve(count);
}

void Tweens::Update() {
    auto& p = pool();
    // Raised before the loop, so a tween made between updates carries an older serial and runs in
    // this one.
    std::uint64_t serial = ++p.updateSerial;
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Tweens started by a callback during this update wait for the next one.
    const std::size_t count = p.records.size();
    for (std::uint32_t i = 0; i < count; ++i) {
        Record& r = p.records[i];
        if (!r.active || r.bornInUpdate == serial) continue;
        SceneObject* object = nullptr;
        if (!Resolve(r, object)) {
            // The target is gone, so the tween ends without running onComplete.
            Release(i);
            continue;
        }
        float dt = r.unscaled ? unscaled : scaled;
        if (!r.started) {
            if (r.delay > dt) {
                r.delay -= dt;
                continue;
            }
            // The rest of the frame counts toward the tween: a delay of 0.05 at 0.02 per frame has
            // 0.01 left in the third frame, and the tween starts with 0.01 elapsed.
            dt -= r.delay;
            r.delay = 0.0f;
            Begin(r);
        }
        r.elapsed += dt;
        float progress = r.duration > 0.0f ? std::min(r.elapsed / r.duration, 1.0f) : 1.0f;
        if (progress >= 1.0f) {
            // Nothing may use r after this call or Apply, as a callback can move the table.
            Complete(i);
        } else {
            Apply(r, progress, object);
        }
    }
}

}  // namespace engine
