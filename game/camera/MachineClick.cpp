/*
 * Opens the machine panel for a tapped area, taking the world from the area's model and the area's
 * id from its BaseArea.
 */
#include "game/camera/MachineClick.h"

#include <stdexcept>
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/economy/BaseAreaModel.h"
#include "game/floor/BaseArea.h"
#include "game/panels/MachinePanel.h"

void MachineClick::ColliderCB(engine::Transform& tra) {
    engine::Log::Info("tapped " + tra.sceneObject().name());
    BaseArea* area = GetComponent<BaseArea>();
    // An area that has no model yet cannot name its world, so the tap ends here after the log
    // line.
    if (!area || !area->baseAreaModel) return;
    MachinePanel::OpenFor(area->baseAreaModel->World(), area->ID());
}

void MachineClick::RegisterContentType() {
    engine::ComponentRegistry::Register<MachineClick>(
        "MachineClick",
        [](MachineClick& c, const nlohmann::json& fields, engine::ContentContext& ctx) {
            const int type = fields.value("machineType", 0);
            // The range is checked before the cast, so a bad number in content stops loading
            // instead of becoming an invalid enum value.
            if (type < 0 || type > 2) {
                throw std::runtime_error(ctx.source() + ": unknown machineType " +
                                         std::to_string(type) + " (0 to 2)");
            }
            c.machineType = static_cast<MachineType>(type);
        });
}
