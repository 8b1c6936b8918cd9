/*
 * Moves its object after a followed one on each physics step and gives access to the latest
 * instance through Inst. It also holds one replaceable routine, which runs independently of the
 * following in Step.
 */
#include "game/camera/CameraFollow.h"

#include <stdexcept>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

void CameraFollow::Awake() {
    Inst = this;
}

void CameraFollow::OnDestroy() {
    // Destroying an older instance must not clear the pointer to a newer one.
    if (Inst == this) Inst = nullptr;
}

void CameraFollow::StartIEnumerator(engine::Routine routine) {
    // Id 0 means no routine was started. The id is not cleared when a routine ends by itself, so
    // StopRoutine can receive a finished one.
    if (BehaviorIEnumerator != 0) StopRoutine(BehaviorIEnumerator);
    BehaviorIEnumerator = StartRoutine(std::move(routine));
}

void CameraFollow::Step() {
    engine::SceneObject* target = player.get();
    if (IsStop || !target) return;
    const glm::vec3 goal = target->transform().position() + offset;
    engine::Transform& t = transform();
    // Smoothing halves the gap on each step, so 8 units become 4, 2, then 1; the speed depends on
    // the physics step rate.
    t.SetPosition(smooth ? glm::mix(t.position(), goal, 0.5f) : goal);
}

void CameraFollow::RegisterContentType() {
    using nlohmann::json;
    engine::ComponentRegistry::Register<CameraFollow>(
        "CameraFollow", [](CameraFollow& f, const json& fields, engine::ContentContext& ctx) {
            if (const auto it = fields.find("player"); it != fields.end()) {
                engine::SceneObject* p = ctx.Resolve(it->get<std::string>());
                if (!p) {
                    throw std::runtime_error(ctx.source() + ": CameraFollow player \"" +
                                             it->get<std::string>() + "\" is not in the file");
                }
                f.player = p;
            }
            if (const auto it = fields.find("offset"); it != fields.end()) {
                f.offset = {it->at(0).get<float>(), it->at(1).get<float>(), it->at(2).get<float>()};
            }
            f.smooth = fields.value("smooth", f.smooth);
        });
}
