/*
 * Runs the tap effect chosen by customClickType, which content loading limits to known values. A
 * new kind needs a case in ColliderCB and a wider check in RegisterContentType.
 */
#include "game/camera/CustomClick.h"

#include <stdexcept>
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "game/floor/Truck.h"

void CustomClick::ColliderCB(engine::Transform&) {
    switch (customClickType) {
        case CustomClickType::Truck:
            // The search climbs the parents, so the tapped collider can be a child of the truck.
            // Without a Truck nothing happens.
            if (Truck* truck = sceneObject().GetComponentInParent<Truck>()) truck->ColliderCB();
            return;
    }
}

void CustomClick::RegisterContentType() {
    engine::ComponentRegistry::Register<CustomClick>(
        "CustomClick",
        [](CustomClick& c, const nlohmann::json& fields, engine::ContentContext& ctx) {
            const int type = fields.value("customClickType", 0);
            if (type != 0) {
                throw std::runtime_error(ctx.source() + ": unknown customClickType " +
                                         std::to_string(type) + " (0: Truck)");
            }
            c.customClickType = static_cast<CustomClickType>(type);
        });
}
