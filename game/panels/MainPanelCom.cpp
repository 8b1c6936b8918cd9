/*
 * Fills the HUD view's pointers in a single pass when the component awakes, each looked up by
 * child path from the object it sits on. Widgets go through FindWidget and bare objects through
 * the local FindObject, while the ad button is searched for by type. The content reader supplies
 * one setting, the coin template's name.
 */
#include "game/panels/MainPanelCom.h"

#include <stdexcept>

#include "Framework/UI/ViewLookup.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/panels/ADButton.h"
#include "game/panels/SpeedUpButton.h"
#include "game/ui/RedPointCom.h"

namespace {

// The counterpart of FindWidget for objects wanted without a component. Throwing here reports a
// renamed or moved child with its full path, instead of leaving a null pointer to fail at first
// use.
engine::SceneObject* FindObject(engine::SceneObject& root, const std::string& path) {
    engine::SceneObject* o = root.Find(path);
    if (!o)
        throw std::runtime_error(root.name() + ": no widget at \"" + path + "\" (no such object)");
    return o;
}

}  // namespace

// The first lookup that throws ends the pass, so the pointers after it keep their null defaults.
// Renaming a child in the template means changing its path here too.
void MainPanelCom::Awake() {
    using Kestrel::FindWidget;
    engine::SceneObject& r = sceneObject();
    // Both prefixes end in a slash so that child names append directly: progress + "Fill
    // Area/Fill" gives "MiddleRoot/Left/Task/TaskClick/TaskProgress/Fill Area/Fill".
    const std::string task = "MiddleRoot/Left/Task/";
    const std::string progress = task + "TaskClick/TaskProgress/";
    TopRootTra = FindWidget<engine::RectTransform>(r, "TopRoot");
    MiddleRootTra = FindWidget<engine::RectTransform>(r, "MiddleRoot");
    BottomRootTra = FindWidget<engine::RectTransform>(r, "BottomRoot");
    LeftTra = FindWidget<engine::RectTransform>(r, "MiddleRoot/Left");
    RightTra = FindWidget<engine::RectTransform>(r, "MiddleRoot/Right");
    CoinIconImg = FindWidget<engine::Image>(r, "TopRoot/Image/CoinIcon");
    CoinTxt = FindWidget<engine::Text>(r, "TopRoot/Image/Coin");
    MapCoinIconImg = FindWidget<engine::Image>(r, "TopRoot/Image/MapCoinIcon");
    MapCoinTxt = FindWidget<engine::Text>(r, "TopRoot/Image/MapCoin");
    TaskTra = FindWidget<engine::RectTransform>(r, "MiddleRoot/Left/Task");
    // Not a child of TaskTra: one object named "Task" sits under Left and another under Right.
    TaskBtn = FindWidget<engine::Button>(r, "MiddleRoot/Right/Task");
    MapBtn = FindWidget<engine::Button>(r, "MiddleRoot/Right/Map");
    ShopBtn = FindWidget<engine::Button>(r, "BottomRoot/Left/Shop");
    NoADBtn = FindWidget<engine::Button>(r, "BottomRoot/Left/NoAD");
    OrderBtn = FindWidget<engine::Button>(r, "BottomRoot/Right/Order");
    ManagerBtn = FindWidget<engine::Button>(r, "BottomRoot/Right/Manager");
    SettingBtn = FindWidget<engine::Button>(r, "BottomRoot/Right/Setting");
    ProgressImg = FindWidget<engine::Image>(r, "BottomRoot/SpeedUp/Progress");
    TaskClickBtn = FindWidget<engine::Button>(r, task + "TaskClick");
    TaskRewardBtn = FindWidget<engine::Button>(r, task + "TaskReward");
    OrderTipImg = FindWidget<engine::Image>(r, "BottomRoot/Right/Order/OrderTip");
    // Same object as OrderBtn, which therefore has to carry both components.
    OrderBadge = FindWidget<RedPointCom>(r, "BottomRoot/Right/Order");
    OrderFullTip = FindWidget<engine::Image>(r, "BottomRoot/Right/Order/FullTip");
    TaskIconsTra = FindWidget<engine::RectTransform>(r, task + "TaskClick/TaskIcons");
    TaskInfoTxt = FindWidget<engine::Text>(r, task + "TaskClick/TaskInfo");
    TaskProgressSld = FindWidget<engine::Slider>(r, task + "TaskClick/TaskProgress");
    StreamerImg = FindWidget<engine::Image>(r, task + "TaskReward/Streamer");
    NoADTimeTxt = FindWidget<engine::Text>(r, "BottomRoot/Left/NoAD/Image/NoADTime");
    OrderTimeTxt = FindWidget<engine::Text>(r, "BottomRoot/Right/Order/OrderTime");
    BackgroundImg = FindWidget<engine::Image>(r, progress + "Background");
    TaskScaleTxt = FindWidget<engine::Text>(r, progress + "TaskScale");
    FillImg = FindWidget<engine::Image>(r, progress + "Fill Area/Fill");
    SpeedUpBtn = FindWidget<SpeedUpButton>(r, "BottomRoot/SpeedUp");
    SpeedEffect = FindObject(r, "BottomRoot/SpeedEffect");
    MoneyObj = FindObject(r, "TopRoot/Objs/MoneyObj");
    TaskTip = FindWidget<engine::RectTransform>(r, "MiddleRoot/Right/Task/TaskTip");
    // Searched by type over the children, so no path has to match. Nothing is thrown here when
    // there is none, so users of AdBtn must check it for null.
    AdBtn = r.GetComponentInChildren<ADButton>(true);
}

void MainPanelCom::RegisterContentType() {
    engine::ComponentRegistry::Register<MainPanelCom>(
        "MainPanelCom", [](MainPanelCom& com, const nlohmann::json& f, engine::ContentContext&) {
            // A missing key keeps the current name, "HudCoin" by default; a value that is not a
            // string makes the JSON library throw.
            com.coinTemplate = f.value("coinTemplate", com.coinTemplate);
        });
}
