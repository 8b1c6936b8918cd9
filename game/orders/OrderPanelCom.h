// The order panel's view: resolves its widgets by their child paths when the template is
// created; a missing widget throws naming the path.
#pragma once

#include <array>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Slider;
class Text;
class Toggle;
}  // namespace engine

class OrderPanelCom : public engine::Component {
public:
    static constexpr int kCards = 3;

    engine::SceneObject* RootTra = nullptr;         // "Root"
    engine::SceneObject* TopRootTra = nullptr;      // "Root/TopRoot"
    engine::SceneObject* DataRootTra = nullptr;     // "Root/DataRoot"
    engine::SceneObject* CoolingRootTra = nullptr;  // "Root/CoolingRoot"
    engine::SceneObject* EmptyRootTra = nullptr;    // "Root/EmptyRoot"
    engine::Text* NameTxt = nullptr;
    engine::SceneObject* ResourcesListTra = nullptr;
    engine::Button* CloseBtn = nullptr;
    engine::Text* ScaleTxt = nullptr;
    engine::SceneObject* PeopleIconsTra = nullptr;
    engine::SceneObject* InfoRootTra = nullptr;
    engine::SceneObject* OrdersTra = nullptr;
    engine::Button* LeftBtn = nullptr;
    engine::Button* RightBtn = nullptr;
    engine::SceneObject* OrderStatesTra = nullptr;
    engine::Button* RefreshBtn = nullptr;
    engine::Slider* StockSld = nullptr;
    engine::Text* EstimatedMoneyTxt = nullptr;
    engine::SceneObject* DefaultTra = nullptr;
    engine::SceneObject* RejectionTra = nullptr;
    engine::SceneObject* AcceptTra = nullptr;
    engine::SceneObject* CompletionTra = nullptr;
    engine::Text* TimeTxt = nullptr;
    engine::Text* WhiteBoxNumTxt = nullptr;
    engine::Text* ColorBoxNumTxt = nullptr;
    engine::Image* BackgroundImg = nullptr;
    engine::Image* CurrentSelect = nullptr;
    engine::Text* InfoTxt = nullptr;
    engine::SceneObject* NeedIconsTra = nullptr;
    engine::Text* NeedNumTxt = nullptr;
    engine::Text* MoneyNumTxt = nullptr;
    engine::Text* ManagerCoinNumTxt = nullptr;
    engine::Button* AcceptBtn = nullptr;
    engine::Button* DoubleAcceptBtn = nullptr;
    engine::Button* RejectionBtn = nullptr;
    engine::Button* NextRejectionBtn = nullptr;
    engine::Slider* OrderProgressSld = nullptr;
    engine::Button* CompletionBtn = nullptr;
    // The toggle of each order card (children 0, 1, 2 of "Orders").
    std::array<engine::Toggle*, kCards> CardToggles{};

    static void RegisterContentType();

protected:
    void Awake() override;
};
