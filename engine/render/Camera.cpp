/*
 * Turns a camera's transform and lens settings into view and projection matrices, and converts
 * between world points and screen pixels in both directions. The pixel conversions and the aspect
 * ratio go through PixelRect, so they follow the current Screen size on each call. Enabled cameras
 * register themselves in one shared list through OnEnable and OnDisable; AllByDepth sorts a copy
 * of it, and main picks from that copy.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/content/ComponentRegistry.h"
#include "engine/physics/Layers.h"
#include "engine/render/Screen.h"

namespace engine {

// The floor of one pixel keeps the divisions by width and height elsewhere from dividing by zero.
// A viewport of {0.5, 0, 0.5, 1} on a 1920 x 1080 screen gives x 960, width 960, height 1080.
Rect Camera::PixelRect() const {
    const float w = float(Screen::width()), h = float(Screen::height());
    return {viewport.x * w, viewport.y * h, std::max(1.0f, viewport.w * w),
            std::max(1.0f, viewport.h * h)};
}

float Camera::aspect() const {
    const Rect r = PixelRect();
    return r.w / r.h;
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    const glm::vec3 p = t.position(), f = t.forward(), u = t.up(), r = t.right();
    // Rows: right, up, and minus forward (the view looks down its -Z).
    glm::mat4 v(1.0f);
    // glm indexes column first, so v[c][r] fills one row per line here. The last column is the
    // camera position projected on each row and negated: an unrotated camera at z = -10 maps the
    // world origin to view z = -10, ten units in front.
    v[0][0] = r.x, v[1][0] = r.y, v[2][0] = r.z;
    v[0][1] = u.x, v[1][1] = u.y, v[2][1] = u.z;
    v[0][2] = -f.x, v[1][2] = -f.y, v[2][2] = -f.z;
    v[3][0] = -glm::dot(r, p);
    v[3][1] = -glm::dot(u, p);
    v[3][2] = glm::dot(f, p);
    return v;
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float a = aspect();
    // The orthographic size is half the height, so size 10 at aspect 2 shows 40 by 20 world units.
    if (orthographic) {
        return glm::ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize,
                          orthographicSize, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(world, 1.0f);
    const Rect r = PixelRect();
    // Measured along forward rather than as straight-line distance, which is the depth
    // ScreenToWorldPoint expects back in z.
    const float distance = glm::dot(world - transform().position(), transform().forward());
    // In perspective, w nears zero for points in the camera's own plane; the substitute avoids a
    // division by zero. Behind the camera w is negative, which mirrors x and y, so callers must
    // check the sign of z.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    const float nx = clip.x / w, ny = clip.y / w;
    return {r.x + (nx * 0.5f + 0.5f) * r.w, r.y + (0.5f - ny * 0.5f) * r.h, distance};
}

// Inverts the pixel mapping of WorldToScreenPoint: the viewport's top edge gives ny = 1, its
// bottom edge -1. Pixels outside the viewport are not clamped and extend past that range.
ScreenRay Camera::ScreenPointToRay(const glm::vec2& screen) const {
    const Rect r = PixelRect();
    const float nx = (screen.x - r.x) / r.w * 2.0f - 1.0f;
    const float ny = 1.0f - (screen.y - r.y) / r.h * 2.0f;
    const Transform& t = transform();
    if (orthographic) {
        const glm::vec3 origin = t.position() + t.right() * (nx * orthographicSize * aspect()) +
                                 t.up() * (ny * orthographicSize);
        return {origin, t.forward()};
    }
    // At one unit ahead, the view reaches this far up: about 0.577 for a 60 degree field of view.
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec3 dir =
        t.forward() + t.right() * (nx * halfHeight * aspect()) + t.up() * (ny * halfHeight);
    return {t.position(), glm::normalize(dir)};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const ScreenRay ray = ScreenPointToRay(glm::vec2(screen));
    // Cosine of the angle between ray and forward. Dividing by it turns depth into length along
    // the ray: at 60 degrees off axis, depth 10 needs 20 units.
    const float along = glm::dot(ray.direction, transform().forward());
    return ray.origin + ray.direction * (screen.z / std::max(along, 1e-6f));
}

namespace {
// Enabled cameras in the order they were enabled.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cams;
    return cams;
}
}  // namespace

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    auto& cams = Enabled();
    cams.erase(std::remove(cams.begin(), cams.end(), this), cams.end());
}

std::vector<Camera*> Camera::AllByDepth() {
    std::vector<Camera*> cams = Enabled();
    // A stable sort keeps cameras of equal depth in the order they were enabled, so re-enabling
    // one moves it behind its equals.
    std::stable_sort(cams.begin(), cams.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cams;
}

Camera* Camera::main() {
    const auto cams = AllByDepth();
    // The list is sorted, so the lowest depth wins among several tagged cameras.
    for (Camera* c : cams) {
        if (c->sceneObject().tag == "MainCamera") return c;
    }
    return cams.empty() ? nullptr : cams.front();
}

void Camera::RegisterContentType() {
    using nlohmann::json;
    ComponentRegistry::Register<Camera>("Camera", [](Camera& c, const json& f, ContentContext&) {
        c.orthographic = f.value("orthographic", c.orthographic);
        c.fieldOfView = f.value("fieldOfView", c.fieldOfView);
        c.orthographicSize = f.value("orthographicSize", c.orthographicSize);
        c.nearClipPlane = f.value("nearClipPlane", c.nearClipPlane);
        c.farClipPlane = f.value("farClipPlane", c.farClipPlane);
        c.depth = f.value("depth", c.depth);
        if (const auto it = f.find("cullingMask"); it != f.end()) {
            // Cleared first so that just the listed layers are drawn; an empty list draws none,
            // while a missing key leaves the mask unchanged.
            c.cullingMask = 0;
            for (const json& name : *it) {
                c.cullingMask |= Layers::Bit(Layers::Define(name.get<std::string>()));
            }
        }
        if (const auto it = f.find("clear"); it != f.end()) {
            const std::string v = it->get<std::string>();
            if (v == "color")
                c.clear = Clear::Color;
            else if (v == "depth")
                c.clear = Clear::Depth;
            else if (v == "none")
                c.clear = Clear::None;
            else
                throw std::runtime_error(
                    "\"clear\" must be \"color\", \"depth\" or \"none\", got \"" + v + "\"");
        }
        if (const auto it = f.find("backgroundColor"); it != f.end()) {
            if (!it->is_array() || it->size() != 4) {
                throw std::runtime_error("\"backgroundColor\" must be four numbers");
            }
            c.backgroundColor = {(*it)[0].get<float>(), (*it)[1].get<float>(),
                                 (*it)[2].get<float>(), (*it)[3].get<float>()};
        }
        if (const auto it = f.find("viewport"); it != f.end()) {
            if (!it->is_array() || it->size() != 4) {
                throw std::runtime_error("\"viewport\" must be four numbers");
            }
            c.viewport = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                          (*it)[3].get<float>()};
        }
    });
}

}  // namespace engine
