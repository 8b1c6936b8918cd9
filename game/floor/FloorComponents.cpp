// The factory floor's component types, by the names scene and template files use.
#include "game/floor/FloorComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "game/camera/FaceToForwardCom.h"
#include "game/camera/LookatFrontCom.h"
#include "game/floor/AnimationClipEvent.h"
#include "game/floor/BaseObj.h"
#include "game/floor/CarryWorker1.h"
#include "game/floor/CarryWorker2.h"
#include "game/floor/CarryWorker3.h"
#include "game/floor/CarryWorker4.h"
#include "game/floor/CarryWorker5.h"
#include "game/floor/CreatObj.h"
#include "game/floor/CuttingControl.h"
#include "game/floor/DyeingMachine.h"
#include "game/floor/FloorContent.h"
#include "game/floor/Line.h"
#include "game/floor/PathManager.h"
#include "game/floor/Point.h"
#include "game/floor/PrintArea.h"
#include "game/floor/Shelf.h"
#include "game/floor/SoleProduction.h"
#include "game/floor/StartConveyor.h"
#include "game/floor/Warehouse.h"
#include "game/floor/World1.h"
#include "game/floor/World2.h"
#include "game/panels/ParticleDestroySelf.h"
#include "game/panels/VFX.h"
#include "game/pool/OBJPool.h"

// Makes the floor's component types known to the registry under the strings that content files
// use. Types with fields to read bring a reader, either inline as for BaseObj or inside their own
// RegisterContentType; the others are bound by name alone. A few camera, panel and pool types are
// registered here as well. A new floor type needs its own line here or in another registration
// function before content can name it.
void RegisterFloorComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<BaseObj>(
        "BaseObj", [](BaseObj& obj, const nlohmann::json& f, engine::ContentContext& ctx) {
            // The current kind is passed as the fallback, so an absent key keeps it, while an
            // invalid one throws out of the reader.
            obj.resourcesType = FloorContent::ReadKind(f, "resourcesType", obj.resourcesType, ctx);
        });
    ComponentRegistry::Register<World1>("World1");
    ComponentRegistry::Register<World2>("World2");
    ComponentRegistry::Register<PathManager>("PathManager");
    ComponentRegistry::Register<AnimationClipEvent>("AnimationClipEvent");
    ComponentRegistry::Register<OBJPool>("OBJPool");
    ComponentRegistry::Register<VFX>("VFX");
    CreatObj::RegisterContentType();
    Point::RegisterContentType();
    Line::RegisterContentType();
    Shelf::RegisterContentType();
    Warehouse::RegisterContentType();
    SoleProduction::RegisterContentType();
    PrintArea::RegisterContentType();
    DyeingMachine::RegisterContentType();
    StartConveyor::RegisterContentType();
    CuttingControl::RegisterContentType();
    // Only the numbered workers get names in this function; CarryWorker itself is not registered
    // here.
    CarryWorker1::RegisterContentType();
    CarryWorker2::RegisterContentType();
    CarryWorker3::RegisterContentType();
    CarryWorker4::RegisterContentType();
    CarryWorker5::RegisterContentType();
    ParticleDestroySelf::RegisterContentType();
    LookatFrontCom::RegisterContentType();
    FaceToForwardCom::RegisterContentType();
}
