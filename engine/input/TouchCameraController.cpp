// Touch camera on the camera's object: drag to pan, wheel or pinch to zoom, focus on a point.
#include "engine/input/TouchCameraController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// Pinches whose fingers come closer than this (pixels) give no usable zoom ratio.
constexpr float kMinPinchDistance = 1.0f;

// Dropping y keeps pans and focus shifts from changing the height, which is the zoom level.
glm::vec3 Flat(const glm::vec3& v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

// The listener captures this, so OnDisable has to remove it before the controller goes away.
void TouchCameraController::OnEnable() {
    listener_ = Pointer::AddListener([this](const PointerEvent& e) { OnPointer(e); });
}

// Releases that arrive while disabled are not heard, so the press lists are emptied here. A stale
// entry would count as a second finger, and its id would be refused on the next press.
void TouchCameraController::OnDisable() {
    Pointer::RemoveListener(listener_);
    listener_ = 0;
    touches_.clear();
    uiPresses_.clear();
    CancelFocus();
}

// The running tween's completion handler uses this, so it must not outlive the controller.
void TouchCameraController::OnDestroy() {
    CancelFocus();
}

void TouchCameraController::Update() {
    const float steps = Pointer::wheel();
    // The factor must be positive for the power to make sense. With 1.15, one step away from the
    // user scales the height by 1/1.15 (60 becomes about 52.2) and one step back scales it by
    // 1.15.
    if (steps != 0.0f && AcceptsInput() && wheelZoomFactor > 0.0f) {
        ScaleHeight(std::pow(wheelZoomFactor, -steps));
        ClampToLimits();  // the bounds depend on the height
    }
}

void TouchCameraController::OnPointer(const PointerEvent& e) {
    const auto touch = std::find_if(touches_.begin(), touches_.end(),
                                    [&](const Touch& t) { return t.id == e.id; });
    switch (e.phase) {
        case PointerPhase::Down:
            // A repeated Down for a known id is ignored, so an id sits in at most one of the two
            // lists and at most once.
            if (touch != touches_.end() || std::ranges::count(uiPresses_, e.id) > 0) return;
            if (ui_ && ui_->IsOverCatchingGraphic(e.position)) {
                // Moves of this id find no entry in touches_ and so do nothing. Keeping the id
                // stops a repeated Down, now off the UI, from turning the same press into a drag.
                uiPresses_.push_back(e.id);
            } else {
                touches_.push_back({e.id, e.position});
            }
            return;
        case PointerPhase::Move:
            if (touch != touches_.end()) {
                OnMove(static_cast<std::size_t>(touch - touches_.begin()), e.position);
            }
            return;
        case PointerPhase::Up:
            // The up event's position may differ from the last move: treat it as a final move.
            if (touch != touches_.end()) {
                // The finger must still be in the list here, because OnMove uses its index and the
                // list size to choose between drag and pinch. Erasing it afterwards moves later
                // fingers up, so a third finger becomes the second.
                OnMove(static_cast<std::size_t>(touch - touches_.begin()), e.position);
                std::erase_if(touches_, [&](const Touch& t) { return t.id == e.id; });
            }
            std::erase(uiPresses_, e.id);
            return;
    }
}

// Applies one finger's movement: a drag when it is alone, half of a pinch when two or more are
// down. Two fingers moving together arrive as separate events, each handled against the other's
// last known position.
void TouchCameraController::OnMove(std::size_t index, const glm::vec2& to) {
    const glm::vec2 from = touches_[index].position;
    // Stored before the input check, so a finger that moves during a lock or a focus move
    // continues from its current place instead of making the view jump when input returns.
    touches_[index].position = to;
    if (!AcceptsInput() || index > 1) return;
    if (touches_.size() == 1) {
        Drag(from, to);
        ClampToLimits();
        return;
    }
    // Maps 0 to 1 and 1 to 0, which is why indexes above 1 have already returned.
    const glm::vec2 other = touches_[1 - index].position;
    const float before = glm::distance(from, other);
    const float after = glm::distance(to, other);
    const glm::vec2 midBefore = (from + other) * 0.5f;
    const glm::vec2 midAfter = (to + other) * 0.5f;
    // Zoom about the midpoint: remember the ground under it, zoom about the centre, then drag
    // that ground point back under the new midpoint.
    const std::optional<glm::vec3> anchor = ScreenToGround(midBefore);
    // Spreading the fingers from 100 to 200 pixels gives 0.5, which halves the height within the
    // zoom limits.
    if (before >= kMinPinchDistance && after >= kMinPinchDistance) ScaleHeight(before / after);
    // Cast after the zoom has moved the camera. A point taken earlier would leave out the shift
    // the zoom caused.
    const std::optional<glm::vec3> now = ScreenToGround(midAfter);
    if (anchor && now) transform().Translate(Flat(*anchor - *now));
    ClampToLimits();
}

// Picks the ray by priority: the plugged-in source, then a Camera on this object, then the
// built-in perspective model.
ScreenRay TouchCameraController::RayAt(const glm::vec2& screen) const {
    if (raySource_) return raySource_(screen);
    // A camera on the same object is what the player sees: its rays are the ones to follow.
    if (const Camera* cam = GetComponent<Camera>()) return cam->ScreenPointToRay(screen);
    return PerspectiveRay(transform(), fieldOfView, screenSize, screen);
}

std::optional<glm::vec3> TouchCameraController::ScreenToGround(const glm::vec2& screen) const {
    return HitGround(RayAt(screen));
}

// The Camera's rectangle may start away from the origin, so its offset counts: x 100 and width 600
// put the centre at 400. That pixel is used even when a ray source supplies the ray.
std::optional<glm::vec3> TouchCameraController::FocusPoint() const {
    if (const Camera* cam = GetComponent<Camera>()) {
        const Rect r = cam->PixelRect();
        return ScreenToGround({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    }
    return ScreenToGround(screenSize * 0.5f);
}

float TouchCameraController::height() const {
    return transform().position().y;
}

// Both points are cast from the same camera pose before it moves. If the finger grabbed x = 4 and
// now lies over x = 1, the camera shifts by +3, which brings 4 back under it.
void TouchCameraController::Drag(const glm::vec2& from, const glm::vec2& to) {
    const std::optional<glm::vec3> grabbed = ScreenToGround(from);
    const std::optional<glm::vec3> under = ScreenToGround(to);
    // A finger above the horizon grabs no ground.
    if (grabbed && under) transform().Translate(Flat(*grabbed - *under));
}

void TouchCameraController::ScaleHeight(float factor) {
    SetHeight(height() * factor);
}

void TouchCameraController::SetHeight(float target) {
    const float current = height();
    const std::optional<glm::vec3> centre = FocusPoint();
    // Without a centre point there is no ray to move along, and a height of 0 or less cannot be
    // used as the divisor below.
    if (!centre || current <= 0.0f) return;
    // std::clamp needs its lower limit not above its upper one, so minHeight wins if the two
    // fields are set the wrong way round.
    const float clamped = std::clamp(target, minHeight, std::max(minHeight, maxHeight));
    // Every ray starts at the camera, so scaling the camera's offset from the centre point moves
    // it along the centre ray and keeps that point in the centre.
    const glm::vec3 position = transform().position();
    // With the centre at the origin and the camera at (0, 20, -20), a target of 10 gives the ratio
    // 0.5 and the position (0, 10, -10).
    transform().SetPosition(*centre + (position - *centre) * (clamped / current));
}

// Blends the two rectangles by height; the y of each vec2 is world z. With limits 10 and 60,
// height 35 gives t = 0.5, so a minimum of -50 that becomes -30 when zoomed out is -40 here.
std::pair<glm::vec2, glm::vec2> TouchCameraController::BoundsAt(float h) const {
    const float span = maxHeight - minHeight;
    // Equal zoom limits would divide by zero, so they use the close rectangle.
    const float t = span > 0.0f ? std::clamp((h - minHeight) / span, 0.0f, 1.0f) : 0.0f;
    const glm::vec2 lo = glm::mix(boundsMin, zoomedOutBoundsMin.value_or(boundsMin), t);
    const glm::vec2 hi = glm::mix(boundsMax, zoomedOutBoundsMax.value_or(boundsMax), t);
    // Keeps each maximum at or above its minimum, as the std::clamp calls in PositionFor require.
    return {lo, glm::max(lo, hi)};
}

glm::vec3 TouchCameraController::PositionFor(const glm::vec3& point) const {
    const glm::vec3 position = transform().position();
    const std::optional<glm::vec3> centre = FocusPoint();
    // With no ground in the centre the camera stays put, so a focus move ends where it began.
    if (!centre) return position;
    const auto [lo, hi] = BoundsAt(height());
    // For a centre at x = 5 and a point at x = 80 with a bound of 50, the goal is 50 and the
    // camera shifts by +45.
    const glm::vec3 goal(std::clamp(point.x, lo.x, hi.x), 0.0f, std::clamp(point.z, lo.y, hi.y));
    // The rotation and height stay, so the view shifts with the camera on the ground plane.
    return position + Flat(goal - *centre);
}

// Height comes first because the bounds are looked up by it. Passing the out-of-range height to
// SetHeight is enough, as that clamps it. A centre already inside the bounds gives a zero shift.
void TouchCameraController::ClampToLimits() {
    const float h = height();
    if (h < minHeight || h > maxHeight) SetHeight(h);
    if (const std::optional<glm::vec3> centre = FocusPoint()) {
        transform().SetPosition(PositionFor(*centre));
    }
}

void TouchCameraController::FocusOn(const glm::vec3& point, float seconds,
                                    std::function<void()> onArrived) {
    // Must precede storing the new callback, since it clears onArrived_. It also stops the old
    // move before PositionFor reads the camera's position.
    CancelFocus();
    onArrived_ = std::move(onArrived);
    focus_ = Tweens::Move(transform(), PositionFor(point), std::max(0.0f, seconds))
                 .SetEase(Ease::InOutQuad)
                 .OnComplete([this] {
                     // Cleared before the callback runs. Clearing it afterwards would drop the
                     // handle of a focus move started there.
                     focus_ = {};
                     // The callback may start the next focus move, which replaces onArrived_.
                     std::function<void()> done = std::move(onArrived_);
                     // A moved-from std::function has an unspecified state, so it is emptied
                     // explicitly.
                     onArrived_ = {};
                     if (done) done();
                 });
}

void TouchCameraController::CancelFocus() {
    focus_.Kill();
    focus_ = {};
    onArrived_ = {};
}

// Absent keys keep the component's current values. The checks come after the reading because they
// compare fields that may be partly given and partly defaults.
void TouchCameraController::RegisterContentType() {
    ComponentRegistry::Register<TouchCameraController>(
        "TouchCameraController",
        [](TouchCameraController& c, const nlohmann::json& f, ContentContext&) {
            // Reads [x, z] into a vec2, so [-20, 5] puts the z value 5 in y. A missing key gives
            // the fallback, a wrong shape throws.
            const auto pair = [&](const char* key, glm::vec2 fallback) {
                const auto it = f.find(key);
                if (it == f.end()) return fallback;
                if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
                    !(*it)[1].is_number()) {
                    throw std::runtime_error(std::string("\"") + key +
                                             "\" must be an array of two numbers [x, z]");
                }
                return glm::vec2((*it)[0].get<float>(), (*it)[1].get<float>());
            };
            c.boundsMin = pair("boundsMin", c.boundsMin);
            c.boundsMax = pair("boundsMax", c.boundsMax);
            // Left unset when absent, so BoundsAt falls back to the close rectangle's corner.
            if (f.contains("zoomedOutBoundsMin")) {
                c.zoomedOutBoundsMin = pair("zoomedOutBoundsMin", c.boundsMin);
            }
            if (f.contains("zoomedOutBoundsMax")) {
                c.zoomedOutBoundsMax = pair("zoomedOutBoundsMax", c.boundsMax);
            }
            c.minHeight = f.value("minHeight", c.minHeight);
            c.maxHeight = f.value("maxHeight", c.maxHeight);
            c.wheelZoomFactor = f.value("wheelZoomFactor", c.wheelZoomFactor);
            c.fieldOfView = f.value("fieldOfView", c.fieldOfView);
            c.SetLocked(f.value("locked", c.locked()));
            // A boundsMin of [60, 0] given alone fails here against the default maximum of 50.
            if (c.boundsMin.x > c.boundsMax.x || c.boundsMin.y > c.boundsMax.y) {
                throw std::runtime_error("\"boundsMin\" must not exceed \"boundsMax\"");
            }
            // Checks the corners BoundsAt will use, so one zoomed-out corner alone is compared
            // with the close rectangle's opposite corner.
            const glm::vec2 outMin = c.zoomedOutBoundsMin.value_or(c.boundsMin);
            const glm::vec2 outMax = c.zoomedOutBoundsMax.value_or(c.boundsMax);
            if (outMin.x > outMax.x || outMin.y > outMax.y) {
                throw std::runtime_error(
                    "\"zoomedOutBoundsMin\" must not exceed \"zoomedOutBoundsMax\"");
            }
            // Zero is refused because SetHeight does nothing from a height of 0 or below.
            if (c.minHeight <= 0.0f || c.minHeight > c.maxHeight) {
                throw std::runtime_error(
                    "\"minHeight\" must be above 0 and not above \"maxHeight\"");
            }
            if (c.wheelZoomFactor <= 0.0f) {
                throw std::runtime_error("\"wheelZoomFactor\" must be above 0");
            }
            if (c.fieldOfView <= 0.0f || c.fieldOfView >= 180.0f) {
                throw std::runtime_error("\"fieldOfView\" must be between 0 and 180 degrees");
            }
        });
}

}  // namespace engine
