// One plot row of the manager panel: the plot's icon and name, its tree counts, and while it is
// locked the unlock button with the coins the unlock needs in hand. The button unlocks through
// the plot's purchase function; looking grey, a press on it says why in the tip panel.
#pragma once

#include "Framework/Events/EvtArg.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class PurchaseButtonCom;
class ProductionAreaModel;

class AreaItemCom : public engine::Component {
public:
    engine::RectTransform* AreaIconsTra = nullptr;  // "AreaIcons"
    engine::Button* UnlockBtn = nullptr;            // "UnlockBtn"
    engine::Text* AreaNameTxt = nullptr;            // "AreaName"
    engine::Image* UnlockIconImg = nullptr;         // "UnlockIcon"
    engine::Text* UnlockMoneyTxt = nullptr;         // "UnlockBtn/UnlockMoney"
    engine::Text* RespawnTimeTxt = nullptr;         // "Holder/Image/Text/RespawnTime", never filled
    engine::Text* IntactNumTxt = nullptr;           // "Holder/Image/Text/IntactNum"
    engine::Text* GrowNumTxt = nullptr;             // "Holder/Image/Text/GrowNum"
    // The plot shown; not owned, it outlives the panel.
    ProductionAreaModel* areaModel = nullptr;

    // Binds the row to `model`: InitData, then InitEvent.
    void Init(ProductionAreaModel* model);
    // Price, localised name, the plot's icon (child ID - 1), state, tree counts and button.
    void InitData();
    // Wires the unlock button, OnTreeStateChange and OnMoneyChange; the event listeners are
    // removed when the row is destroyed.
    void InitEvent();
    // The unlock button while locked, the unlocked icon once unlocked.
    void RefreshState();
    // "intact/all" and the growing count.
    void RefreshTreeInfo(const EvtArgs& args);
    // The unlock button looks usable exactly when the unlock is allowed now.
    void OnMoneyChange(const EvtArgs& args);
    // Unlock the plot, or show why not.
    void UnlockBtnCB();

    static void RegisterContentType();

protected:
    // Resolves the widgets; throws naming the row and a missing path.
    void Awake() override;
    void OnDestroy() override;

private:
    PurchaseButtonCom* unlockLook_ = nullptr;
    bool listening_ = false;
};
