/*
 * Routes taps and picks on the floor to the Click of the object they hit. While the component is
 * enabled, a TapGesture that knows the UI calls OnTap, which builds a ray, casts it against
 * m_Layer and keeps both ray and hit in public fields. OnPickItem is a second way in for a hit
 * found elsewhere; it does its own UI check and leaves those fields alone.
 */
#include "game/camera/CameraClickEvent.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/TapGesture.h"
#include "engine/input/TouchCameraController.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/camera/CameraFocus.h"
#include "game/camera/Click.h"

// Defined here, where TapGesture is a complete type; the header only declares it, and destroying
// the unique_ptr needs the full definition.
CameraClickEvent::CameraClickEvent() = default;
CameraClickEvent::~CameraClickEvent() = default;

void CameraClickEvent::Awake() {
    if (m_Layer == 0) m_Layer = engine::Layers::GetMask({Click::kLayerName});
}

void CameraClickEvent::OnEnable() {
    tap_ = std::make_unique<engine::TapGesture>([this](const glm::vec2& p) { OnTap(p); },
                                                &engine::EventSystem::Get());
    // The rig's touch camera leaves presses on the UI alone as well: a drag that begins on a
    // panel does not pan the floor behind it.
    if (auto* controller = GetComponent<engine::TouchCameraController>()) {
        controller->SetUi(&engine::EventSystem::Get());
    }
}

void CameraClickEvent::OnDisable() {
    tap_.reset();
}

void CameraClickEvent::SetUi(const engine::IUiHitTest* ui) {
    // Reaches only the current gesture: a call while disabled is dropped, and the next OnEnable
    // goes back to the event system.
    if (tap_) tap_->SetUi(ui);
}

engine::ScreenRay CameraClickEvent::RayAt(const glm::vec2& screen) const {
    const engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) camera = engine::Camera::main();
    if (camera) return camera->ScreenPointToRay(screen);
    // With no camera at all, the ray comes from this object's own transform and fixed view values.
    return engine::PerspectiveRay(transform(), 60.0f, {720.0f, 1280.0f}, screen);
}

void CameraClickEvent::OnTap(const glm::vec2& screen) {
    ray = RayAt(screen);
    otherHit = engine::Physics::Raycast(ray.origin, ray.direction,
                                        std::numeric_limits<float>::infinity(), m_Layer);
    // A miss leaves otherHit empty rather than holding the previous tap's hit. The Click must be
    // on the hit object itself, as parents are not searched.
    if (!otherHit || !otherHit->sceneObject) return;
    if (Click* click = otherHit->sceneObject->GetComponent<Click>()) {
        click->ColliderCB(otherHit->sceneObject->transform());
    }
}

void CameraClickEvent::OnPickItem(const engine::RaycastHit& hit, const glm::vec2& screen) {
    const bool overUi = engine::EventSystem::Get().IsOverCatchingGraphic(screen);
    engine::Log::Info(std::string("pick over the UI: ") + (overUi ? "yes" : "no"));
    // ShowTutorial holds back this path only; OnTap does not look at it.
    if (overUi || !ShowTutorial || !hit.sceneObject) return;
    if (Click* click = hit.sceneObject->GetComponent<Click>()) {
        click->ColliderCB(hit.sceneObject->transform());
    }
}

// The leading :: on the call is needed because this method's name hides the class of the same
// name.
void CameraClickEvent::CameraFocus(engine::Transform& target) {
    ::CameraFocus::Focus(sceneObject(), target.position());
}

void CameraClickEvent::RegisterContentType() {
    engine::ComponentRegistry::Register<CameraClickEvent>(
        "CameraClickEvent",
        [](CameraClickEvent& c, const nlohmann::json& fields, engine::ContentContext& ctx) {
            const auto it = fields.find("layers");
            if (it == fields.end()) return;
            // An empty list gives mask 0, which Awake takes as not set. An unknown name throws
            // instead of being skipped.
            std::uint32_t mask = 0;
            for (const auto& name : *it) {
                const int layer = engine::Layers::NameToLayer(name.get<std::string>());
                if (layer < 0) {
                    throw std::runtime_error(ctx.source() + ": CameraClickEvent layer \"" +
                                             name.get<std::string>() + "\" does not exist");
                }
                mask |= engine::Layers::Bit(layer);
            }
            c.m_Layer = mask;
        });
}
