// The look of a button that carries out a purchase: its normal sprite while the purchase is
// allowed, a grey one while it is not. The button stays pressable when grey, so that a press can
// say why (RefusalKey) instead of doing nothing.
//
// Content type "PurchaseButtonCom": {"disableImgPath"} (default "grey_btn_bg"); the normal sprite
// is the one the button's graphic has in the template.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/economy/Purchase.h"

class PurchaseButtonCom : public engine::Component {
public:
    std::string disableImgPath = "grey_btn_bg";

    // Shows the answer of a purchase's Ask step.
    void Show(const Purchase& answer);
    bool looksAllowed() const { return allowed_; }

    // The localisation key of the reason a refused purchase gives: the level cap, or the coins.
    static std::string RefusalKey(const Purchase& answer);

    static void RegisterContentType();

protected:
    void Awake() override;

private:
    void Apply();
    std::string enableImgPath_;
    bool allowed_ = true;
};
