// The plantation, transport and vehicle components by the names scene and template files use.
#include "game/floor/ChainActorTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "game/floor/Forklift.h"
#include "game/floor/OrderCar.h"
#include "game/floor/ProductionArea.h"
#include "game/floor/RepairWorker.h"
#include "game/floor/RotaryBelt.h"
#include "game/floor/RubberArea.h"
#include "game/floor/SpiralWorker.h"
#include "game/floor/TreeObj.h"
#include "game/floor/Truck.h"

// Binds the chain's component types to the strings that content files use for them. Seven are
// registered by name alone, with no field reader here, while Truck and OrderCar register
// themselves through their own RegisterContentType. A string changed here no longer matches
// content that still uses the former one.
void RegisterChainActorTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<TreeObj>("TreeObj");
    ComponentRegistry::Register<ProductionArea>("ProductionArea");
    ComponentRegistry::Register<SpiralWorker>("SpiralWorker");
    ComponentRegistry::Register<RepairWorker>("RepairWorker");
    ComponentRegistry::Register<RubberArea>("RubberArea");
    ComponentRegistry::Register<RotaryBelt>("RotaryBelt");
    ComponentRegistry::Register<Forklift>("Forklift");
    Truck::RegisterContentType();
    OrderCar::RegisterContentType();
}
