// The main HUD's view: its widgets, resolved by child path when the template is built.
//
// Content type "MainPanelCom": {"coinTemplate"}: the template (assets/Templates/<name>.json)
// each flying coin of a reward burst is made from; the inactive "TopRoot/Objs/MoneyObj" is an
// instance of it that marks where the coins live.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

class SpeedUpButton;
class ADButton;
class RedPointCom;

class MainPanelCom : public engine::Component {
public:
    engine::RectTransform* TopRootTra = nullptr;     // "TopRoot"
    engine::RectTransform* MiddleRootTra = nullptr;  // "MiddleRoot"
    engine::RectTransform* BottomRootTra = nullptr;  // "BottomRoot"
    engine::RectTransform* LeftTra = nullptr;        // "MiddleRoot/Left"
    engine::RectTransform* RightTra = nullptr;       // "MiddleRoot/Right"
    engine::Image* CoinIconImg = nullptr;            // "TopRoot/Image/CoinIcon"
    engine::Text* CoinTxt = nullptr;                 // "TopRoot/Image/Coin"
    engine::Image* MapCoinIconImg = nullptr;         // "TopRoot/Image/MapCoinIcon"
    engine::Text* MapCoinTxt = nullptr;              // "TopRoot/Image/MapCoin"
    engine::RectTransform* TaskTra = nullptr;        // "MiddleRoot/Left/Task"
    engine::Button* TaskBtn = nullptr;               // "MiddleRoot/Right/Task"
    engine::Button* MapBtn = nullptr;                // "MiddleRoot/Right/Map"
    engine::Button* ShopBtn = nullptr;               // "BottomRoot/Left/Shop"
    engine::Button* NoADBtn = nullptr;               // "BottomRoot/Left/NoAD"
    engine::Button* OrderBtn = nullptr;              // "BottomRoot/Right/Order"
    engine::Button* ManagerBtn = nullptr;            // "BottomRoot/Right/Manager"
    engine::Button* SettingBtn = nullptr;            // "BottomRoot/Right/Setting"
    engine::Image* ProgressImg = nullptr;            // "BottomRoot/SpeedUp/Progress"
    engine::Button* TaskClickBtn = nullptr;          // "MiddleRoot/Left/Task/TaskClick"
    engine::Button* TaskRewardBtn = nullptr;         // "MiddleRoot/Left/Task/TaskReward"
    engine::Image* OrderTipImg = nullptr;            // "BottomRoot/Right/Order/OrderTip"
    RedPointCom* OrderBadge = nullptr;               // "BottomRoot/Right/Order", OrderTip its dot
    engine::Image* OrderFullTip = nullptr;           // "BottomRoot/Right/Order/FullTip"
    engine::RectTransform* TaskIconsTra = nullptr;   // ".../TaskClick/TaskIcons"
    engine::Text* TaskInfoTxt = nullptr;             // ".../TaskClick/TaskInfo"
    engine::Slider* TaskProgressSld = nullptr;       // ".../TaskClick/TaskProgress"
    engine::Image* StreamerImg = nullptr;            // ".../TaskReward/Streamer"
    engine::Text* NoADTimeTxt = nullptr;             // "BottomRoot/Left/NoAD/Image/NoADTime"
    engine::Text* OrderTimeTxt = nullptr;            // "BottomRoot/Right/Order/OrderTime"
    engine::Image* BackgroundImg = nullptr;          // ".../TaskProgress/Background"
    engine::Text* TaskScaleTxt = nullptr;            // ".../TaskProgress/TaskScale"
    engine::Image* FillImg = nullptr;                // ".../TaskProgress/Fill Area/Fill"
    SpeedUpButton* SpeedUpBtn = nullptr;             // "BottomRoot/SpeedUp"
    engine::SceneObject* SpeedEffect = nullptr;      // "BottomRoot/SpeedEffect"
    engine::SceneObject* MoneyObj = nullptr;         // "TopRoot/Objs/MoneyObj"
    engine::RectTransform* TaskTip = nullptr;        // "MiddleRoot/Right/Task/TaskTip"
    ADButton* AdBtn = nullptr;                       // the ad button, if the HUD has one

    std::string coinTemplate = "HudCoin";

    static void RegisterContentType();

protected:
    // Resolves every widget; a missing one throws naming the path.
    void Awake() override;
};
