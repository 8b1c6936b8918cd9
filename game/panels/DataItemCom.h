// One machine area in the machine panel: the locked view (what the area makes, the balance its
// unlock needs, the unlock button) or the unlocked view (income and cycle time, the salary row
// with its milestone bar and the speed row with its next evolution, each with a buy button).
// Every purchase goes through the area model's purchase functions; a button whose purchase is
// refused looks grey and, when pressed, opens a tip saying why.
//
// Content type "DataItemCom": no fields. Widgets by child path below the item (see the fields).
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "Framework/Events/EvtArg.h"
#include "engine/core/Component.h"
#include "game/economy/Purchase.h"
#include "game/floor/StallHint.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

class BaseArea;
class BaseAreaModel;
class PurchaseButtonCom;

class DataItemCom : public engine::Component {
public:
    engine::RectTransform* TopTra = nullptr;       // "Top"
    engine::RectTransform* DataTra = nullptr;      // "Data"
    engine::RectTransform* ListTra = nullptr;      // "Top/List"
    engine::RectTransform* ManagersTra = nullptr;  // "Top/Managers"
    engine::Image* InfoImg = nullptr;              // "Top/Info"
    engine::RectTransform* LockTra = nullptr;      // "Data/Lock"
    engine::RectTransform* UnLockTra = nullptr;    // "Data/UnLock"
    engine::Image* StarsImg = nullptr;             // "Top/List/Stars"
    engine::Text* NameTxt = nullptr;               // "Top/List/Name"
    engine::RectTransform* IconsTra = nullptr;     // "Data/Lock/Icons"
    engine::Text* LockInfoTxt = nullptr;           // "Data/Lock/LockInfo"
    engine::Button* UnlockBtn = nullptr;           // "Data/Lock/UnlockBtn"
    engine::Button* UpSalaryBtn = nullptr;         // "Data/UnLock/Item1/Btn"
    engine::Button* UpTimeBtn = nullptr;           // "Data/UnLock/Item2/Btn"
    engine::Image* Item1Img = nullptr;             // "Data/UnLock/Item1"
    engine::Image* Item2Img = nullptr;             // "Data/UnLock/Item2"
    engine::Text* IncomeTxt = nullptr;             // "Top/Info/UnLock/Income"
    engine::Text* TimeTxt = nullptr;               // "Top/Info/UnLock/Time"
    engine::Text* UnlockMoneyTxt = nullptr;        // "Data/Lock/UnlockBtn/Money"
    engine::Text* SalaryMoneyTxt = nullptr;        // "Data/UnLock/Item1/Btn/Money"
    engine::Text* SpeedMoneyTxt = nullptr;         // "Data/UnLock/Item2/Btn/Money"
    engine::Button* Btn = nullptr;                 // the same object as UpSalaryBtn
    engine::Text* CurrentSpeedLVTxt = nullptr;     // "Data/UnLock/Item2/CurrentLV"
    engine::Text* CurrentSalaryLVTxt = nullptr;    // "Data/UnLock/Item1/CurrentLV"
    engine::Text* NextLVTxt = nullptr;             // "Data/UnLock/Item1/NextLV"
    engine::Text* MultipleTxt = nullptr;           // "Data/UnLock/Item1/Multiple"
    engine::Image* BackgroundImg = nullptr;        // "Data/UnLock/Item1/Slider/Background"
    engine::RectTransform* PosTra = nullptr;       // "Data/UnLock/Item1/Slider/Pos"
    engine::Text* TargetLVTxt = nullptr;           // "Data/UnLock/Item2/Image/TargetLV"
    engine::Image* FillImg = nullptr;              // "Data/UnLock/Item1/Slider/Fill Area/Fill"
    engine::Slider* SalarySlider = nullptr;        // "Data/UnLock/Item1/Slider"
    BaseAreaModel* AreaModel = nullptr;

    ~DataItemCom() override;

    // Binds the item to one area: its name, the buttons' states and the listeners.
    void Init(BaseAreaModel& areaModel);
    // Redraws the item for the area's current state (RefreshState).
    void RefreshUI();
    void RefreshState();
    void RefreshTimeItem();
    void RefreshSalaryItem();
    // The income per minute: 0 with the reason while the area's machine on the floor waits for
    // room on a full shelf, else the model's figure.
    void RefreshIncome();

    // What the three buttons do.
    void UpTimeBtnCB();
    void UpSalaryBtnCB();
    void UnlockBtnCB();

    // Event listeners: OnRankAdd (an area id) and OnMoneyChange.
    void OnRankAdd(const EvtArgs& args);
    void OnMoneyChange(const EvtArgs& args);

    static void RegisterContentType();

protected:
    void Awake() override;
    void OnDestroy() override;
    // Follows the machine on the floor: the income line changes when it stalls or goes on.
    void Update() override;

private:
    void InitData();
    void InitEvent();
    void RemoveEvent();
    void RefreshLockInfo();
    void RefreshUnLockInfo();
    // The tip for a purchase that was refused, with its sound.
    static void ShowRefusal(const Purchase& answer);
    // Of the children of the object at `path`, shows only the one for this area's type.
    void ShowTypeIcon(const std::string& path);
    void ShowHeader(bool unlocked);

    // The area's machine on the floor (none in tests without a floor) and what it last showed.
    BaseArea* floorArea_ = nullptr;
    StallHint shownStall_;
    glm::vec4 incomeColor_{1.0f};
    PurchaseButtonCom* unlockLook_ = nullptr;
    PurchaseButtonCom* salaryLook_ = nullptr;
    PurchaseButtonCom* timeLook_ = nullptr;
    bool listening_ = false;
};
