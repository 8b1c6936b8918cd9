// The game's component types, by the names scene and template files use.
#include "game/GameComponents.h"

#include <stdexcept>
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "game/camera/CameraFollow.h"
#include "game/camera/ShadowController.h"
#include "game/floor/BaseObj.h"
#include "game/scene/S0.h"
#include "game/scene/S1.h"
#include "game/scene/S2.h"
#include "game/scene/S3.h"

namespace {

// "resourcesType": a kind's name ("Sole") or its number.
void ReadBaseObj(BaseObj& obj, const nlohmann::json& fields, engine::ContentContext& ctx) {
    auto field = fields.find("resourcesType");
    if (field == fields.end()) return;
    if (field->is_number_integer()) {
        const int value = field->get<int>();
        if (value < 0 || value >= kResourcesTypeCount) {
            throw std::runtime_error(ctx.source() + ": BaseObj resourcesType " +
                                     std::to_string(value) + " is not a goods kind");
        }
        obj.resourcesType = static_cast<ResourcesType>(value);
        return;
    }
    const std::string name = field->is_string() ? field->get<std::string>() : field->dump();
    auto type = ParseResourcesType(name);
    if (!type) {
        throw std::runtime_error(ctx.source() + ": BaseObj resourcesType \"" + name +
                                 "\" is not a goods kind");
    }
    obj.resourcesType = *type;
}

}  // namespace

void RegisterGameComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<S0>("S0");
    ComponentRegistry::Register<S1>("S1");
    ComponentRegistry::Register<S2>("S2");
    ComponentRegistry::Register<S3>("S3");
    ComponentRegistry::Register<BaseObj>("BaseObj", &ReadBaseObj);
    CameraFollow::RegisterContentType();
    ShadowController::RegisterContentType();
}
