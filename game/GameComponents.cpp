// The game's component types, by the names scene and template files use.
#include "game/GameComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "game/camera/CameraClickEvent.h"
#include "game/camera/CameraFollow.h"
#include "game/camera/Click.h"
#include "game/camera/CustomClick.h"
#include "game/camera/MachineClick.h"
#include "game/camera/PanelCameraMove.h"
#include "game/camera/ProductionAreaClick.h"
#include "game/camera/ShadowController.h"
#include "game/floor/ChainActorTypes.h"
#include "game/floor/FloorComponents.h"
#include "game/orders/OrderPanelCom.h"
#include "game/panels/ADButton.h"
#include "game/panels/AreaItemCom.h"
#include "game/panels/DataItemCom.h"
#include "game/panels/MachinePanelCom.h"
#include "game/panels/MainPanelCom.h"
#include "game/panels/ProductionAreaPanelCom.h"
#include "game/panels/SpeedUpButton.h"
#include "game/panels/TaskPanelCom.h"
#include "game/panels/WorkerDataItemCom.h"
#include "game/panels/WorkerPanelCom.h"
#include "game/scene/LoadingPanel.h"
#include "game/scene/S0.h"
#include "game/scene/S1.h"
#include "game/scene/S2.h"
#include "game/scene/S3.h"
#include "game/services/VibrationTest.h"
#include "game/tasks/TutorialPanelCom.h"
#include "game/ui/AnimatedProgressbar.h"
#include "game/ui/ButtonSoundCom.h"
#include "game/ui/EventPermeate.h"
#include "game/ui/GreyButtonCom.h"
#include "game/ui/HDFontCom.h"
#include "game/ui/IOSShapedScreenFitCom.h"
#include "game/ui/JumpNumCom.h"
#include "game/ui/MaskHoleImage.h"
#include "game/ui/OutPutText.h"
#include "game/ui/PurchaseButtonCom.h"
#include "game/ui/RedPointCom.h"
#include "game/ui/RedPointTestCom.h"
#include "game/ui/RollNumCom.h"
#include "game/ui/TabColorAreaCom.h"
#include "game/ui/UIEventTriggerCom.h"
#include "game/ui/UILocalizationCom.h"
#include "game/ui/UIProgressBarCom.h"
#include "game/ui/UIToggleCom.h"
#include "game/ui/WidgetGalleryPanel.h"

// Fills the content loader's registry with the game's component types, in one straight run of
// calls with no condition or state of its own. Types get in by three routes: a direct Register
// with the name written here, the type's own static RegisterContentType, or a helper that
// registers a group. When adding a component, first check whether one of the group helpers already
// covers it.
void RegisterGameComponents() {
    using engine::ComponentRegistry;
    // The string is what content files refer to and is separate from the C++ name. Renaming the
    // class leaves files working while the literal stays; changing the literal cuts off files that
    // still use the old one.
    ComponentRegistry::Register<S0>("S0");
    ComponentRegistry::Register<S1>("S1");
    ComponentRegistry::Register<S2>("S2");
    ComponentRegistry::Register<S3>("S3");
    // The name files use isn't visible at calls of this form; look in the type's own function
    // before renaming anything.
    CameraFollow::RegisterContentType();
    ShadowController::RegisterContentType();
    // Stands for a group of types whose names don't appear in this function.
    RegisterFloorComponents();
    ComponentRegistry::Register<LoadingPanelCom>("LoadingPanelCom");
    OutPutText::RegisterContentType();
    UILocalizationCom::RegisterContentType();
    GreyButtonCom::RegisterContentType();
    TabColorAreaCom::RegisterContentType();
    UIToggleCom::RegisterContentType();
    HDFontCom::RegisterContentType();
    ComponentRegistry::Register<WidgetGalleryPanelCom>("WidgetGalleryPanelCom");
    ComponentRegistry::Register<UIEventTriggerCom>("UIEventTriggerCom");
    ComponentRegistry::Register<IOSShapedScreenFitCom>("IOSShapedScreenFitCom");
    RedPointCom::RegisterContentType();
    // Registered like the rest, with no build condition around it.
    RedPointTestCom::RegisterContentType();
    RollNumCom::RegisterContentType();
    JumpNumCom::RegisterContentType();
    AnimatedProgressbar::RegisterContentType();
    // No include above carries this name, so the declaration arrives through a header named after
    // something else.
    AnimatedProgressExample::RegisterContentType();
    UIProgressBarCom::RegisterContentType();
    // Registered separately from UIProgressBarCom, and likewise without an include of its own name
    // above.
    UIProgressFillBarCom::RegisterContentType();
    MaskHoleImage::RegisterContentType();
    EventPermeate::RegisterContentType();
    TutorialPanelCom::RegisterContentType();
    ProductionAreaPanelCom::RegisterContentType();
    OrderPanelCom::RegisterContentType();
    WorkerPanelCom::RegisterContentType();
    WorkerDataItemCom::RegisterContentType();
    AreaItemCom::RegisterContentType();
    MainPanelCom::RegisterContentType();
    SpeedUpButton::RegisterContentType();
    ADButton::RegisterContentType();
    TaskPanelCom::RegisterContentType();
    // Also declared through a header of another name, so search for the class, not for a file
    // called after it.
    BaseTaskCom::RegisterContentType();
    // The second group helper; its types are listed where it is defined.
    RegisterChainActorTypes();
    Click::RegisterContentType();
    MachineClick::RegisterContentType();
    ProductionAreaClick::RegisterContentType();
    PanelCameraMove::RegisterContentType();
    CustomClick::RegisterContentType();
    CameraClickEvent::RegisterContentType();
    MachinePanelCom::RegisterContentType();
    DataItemCom::RegisterContentType();
    PurchaseButtonCom::RegisterContentType();
    ButtonSoundCom::RegisterContentType();
    VibrationTest::RegisterContentType();
}
