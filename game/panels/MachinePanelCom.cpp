/*
 * Looks up the machine panel's widgets by fixed child paths below its root and stores them in
 * public fields, which MachinePanel uses after calling Bind.
 */
#include "game/panels/MachinePanelCom.h"

#include "Framework/UI/ViewLookup.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

void MachinePanelCom::Bind() {
    using Kestrel::FindWidget;
    engine::SceneObject& root = sceneObject();
    RootImg = FindWidget<engine::Image>(root, "Root");
    TopRootTra = FindWidget<engine::RectTransform>(root, "Root/TopRoot");
    DataRootTra = FindWidget<engine::RectTransform>(root, "Root/DataRoot");
    DIYRootTra = FindWidget<engine::RectTransform>(root, "Root/DIYRoot");
    CloseBtn = FindWidget<engine::Button>(root, "Root/TopRoot/Close");
    EnterBtn = FindWidget<engine::Button>(root, "Root/DIYRoot/Enter");
    BtnListTggp = FindWidget<engine::ToggleGroup>(root, "Root/TopRoot/BtnList");
    // These two paths are shared constants because MachinePanel also copies its tabs and items
    // from them; renaming either object in the template means changing its constant.
    DataItemTra = FindWidget<engine::RectTransform>(root, kDataItemPath);
    TitleItemTge = FindWidget<engine::Toggle>(root, kTitleItemPath);
}

// The string is the type name the component is registered under.
void MachinePanelCom::RegisterContentType() {
    engine::ComponentRegistry::Register<MachinePanelCom>("MachinePanelCom");
}
