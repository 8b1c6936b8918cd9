/*
 * Fills the manager panel's view with pointers to its widgets when the component wakes. Each
 * lookup starts at the component's own object and takes a child path plus the wanted component
 * type, so these paths and the template's object names have to change together. The pointers are
 * plain and stay null until Awake has run, so code that uses the view has to come after it.
 */
#include "game/panels/WorkerPanelCom.h"

#include "Framework/UI/ViewLookup.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/RedPointCom.h"

void WorkerPanelCom::Awake() {
    using engine::Image;
    using engine::RectTransform;
    using engine::Text;
    using Kestrel::FindWidget;
    engine::SceneObject& root = sceneObject();
    RootImg = FindWidget<Image>(root, "Root");
    TopRootTra = FindWidget<RectTransform>(root, "Root/TopRoot");
    DataRootTra = FindWidget<RectTransform>(root, "Root/DataRoot");
    CloseBtn = FindWidget<engine::Button>(root, "Root/TopRoot/Close");
    BtnListTggp = FindWidget<engine::ToggleGroup>(root, "Root/TopRoot/BtnList");
    InfosTra = FindWidget<RectTransform>(root, "Root/TopRoot/Infos");
    WorkerInfoTxt = FindWidget<Text>(root, "Root/TopRoot/Infos/WorkerInfo");
    AreaInfoTxt = FindWidget<Text>(root, "Root/TopRoot/Infos/AreaInfo");
    WorkerDataTra = FindWidget<RectTransform>(root, "Root/DataRoot/WorkerData");
    AreaDataTra = FindWidget<RectTransform>(root, "Root/DataRoot/AreaData");
    // One tab object answers three lookups: its Image here, its Toggle on the next line and its
    // RedPointCom further down. Renaming the object in the template breaks all three.
    WorkerTitleImg = FindWidget<Image>(root, "Root/TopRoot/BtnList/WorkerTitle");
    WorkerTitleTog = FindWidget<engine::Toggle>(root, "Root/TopRoot/BtnList/WorkerTitle");
    AreaTitleImg = FindWidget<Image>(root, "Root/TopRoot/BtnList/AreaTitle");
    AreaTitleTog = FindWidget<engine::Toggle>(root, "Root/TopRoot/BtnList/AreaTitle");
    WorkerDataItemTra = FindWidget<RectTransform>(root, kWorkerItemPath);
    NameTxt = FindWidget<Text>(root, "Root/DataRoot/AreaData/Name");
    AreaRootTra = FindWidget<RectTransform>(root, "Root/DataRoot/AreaData/AreaRoot");
    WorkerTitle_SelectImg =
        FindWidget<Image>(root, "Root/TopRoot/BtnList/WorkerTitle/WorkerTitle_Select");
    AreaTitle_SelectImg =
        FindWidget<Image>(root, "Root/TopRoot/BtnList/AreaTitle/AreaTitle_Select");
    AreaItemTra = FindWidget<RectTransform>(root, kAreaItemPath);
    // The badge component is looked up on the tab object itself, unlike the selected look, which
    // is a child of the tab.
    WorkerBadge = FindWidget<RedPointCom>(root, "Root/TopRoot/BtnList/WorkerTitle");
    AreaBadge = FindWidget<RedPointCom>(root, "Root/TopRoot/BtnList/AreaTitle");
}

void WorkerPanelCom::RegisterContentType() {
    // The string is the type's key in content, separate from the class name: renaming the class
    // alone leaves it unchanged.
    engine::ComponentRegistry::Register<WorkerPanelCom>("WorkerPanelCom");
}
