// The framework's component types, by the names scene and template files use.
#include "Framework/FrameworkComponents.h"

#include "Framework/Core/DontDestroyCom.h"
#include "Framework/Core/SupportBehavior.h"
#include "Framework/FSM/BaseFSMCom.h"
#include "Framework/Time/TimeScaleStatic.h"
#include "engine/content/ComponentRegistry.h"

namespace Kestrel {

void RegisterFrameworkComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<SupportBehavior>("SupportBehavior");
    ComponentRegistry::Register<DontDestroyCom>("DontDestroyCom");
    ComponentRegistry::Register<BaseFSMCom>("BaseFSMCom");
    ComponentRegistry::Register<TimeScaleStatic>("TimeScaleStatic");
}

}  // namespace Kestrel
