// The framework's component types, by the names scene and template files use.
#include "Framework/FrameworkComponents.h"

#include "Framework/Core/DontDestroyCom.h"
#include "Framework/Core/SupportBehavior.h"
#include "Framework/FSM/BaseFSMCom.h"
#include "Framework/Time/TimeScaleStatic.h"
#include "Framework/UI/BlockInput.h"
#include "Framework/UI/CloseBackGround.h"
#include "Framework/UI/TipPanel.h"
#include "Framework/UI/UIGraphicRaycaster.h"
#include "Framework/UI/UIMultiClickButton.h"
#include "Framework/UI/WaitingPanel.h"
#include "engine/content/ComponentRegistry.h"

namespace Kestrel {

// Must run before content that uses these types is loaded. The strings are what scene and template
// files contain, so renaming a class must leave its string unchanged, or existing files no longer
// match. They carry no namespace, although some of the types live in Kestrel and others, such as
// BaseFSMCom, are global.
void RegisterFrameworkComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<SupportBehavior>("SupportBehavior");
    ComponentRegistry::Register<DontDestroyCom>("DontDestroyCom");
    ComponentRegistry::Register<BaseFSMCom>("BaseFSMCom");
    ComponentRegistry::Register<TimeScaleStatic>("TimeScaleStatic");
    ComponentRegistry::Register<UIGraphicRaycaster>("UIGraphicRaycaster");
    ComponentRegistry::Register<CloseBackGround>("CloseBackGround");
    ComponentRegistry::Register<BlockInput>("BlockInput");
    ComponentRegistry::Register<TipPanelCom>("TipPanelCom");
    ComponentRegistry::Register<WaitingPanelCom>("WaitingPanelCom");
    // This type supplies its own registration, so its content name is not visible here.
    UIMultiClickButton::RegisterContentType();
}

}  // namespace Kestrel
