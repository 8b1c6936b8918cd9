/*
 * Finds the order panel's widgets in the scene template and keeps them in members, so OrderPanel
 * never searches by path itself. Awake resolves each path from the component's own object and
 * checks the number of cards, so OrderPanel may use the results only after it has run. A template
 * that lacks a plain node or has the wrong card count stops with an exception there, not later
 * during play.
 */
#include "game/orders/OrderPanelCom.h"

#include <stdexcept>
#include <string>

#include "Framework/UI/ViewLookup.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {
// Never returns null: a missing object throws with the root's name and the path, so a renamed
// template node can be found from the message alone.
engine::SceneObject* Node(engine::SceneObject& root, const std::string& path) {
    engine::SceneObject* node = root.Find(path);
    if (!node) throw std::runtime_error(root.name() + ": no object at \"" + path + "\"");
    return node;
}
}  // namespace

void OrderPanelCom::Awake() {
    using Kestrel::FindWidget;
    engine::SceneObject& root = sceneObject();
    // OrderPanel switches the views below Root by their bare names, such as "CoolingRoot", so
    // renaming one means changing both the path here and the name there.
    RootTra = Node(root, "Root");
    TopRootTra = Node(root, "Root/TopRoot");
    DataRootTra = Node(root, "Root/DataRoot");
    CoolingRootTra = Node(root, "Root/CoolingRoot");
    EmptyRootTra = Node(root, "Root/EmptyRoot");
    NameTxt = FindWidget<engine::Text>(root, "Root/TopRoot/Name");
    ResourcesListTra = Node(root, "Root/TopRoot/ResourcesList");
    CloseBtn = FindWidget<engine::Button>(root, "Root/TopRoot/Close");
    ScaleTxt = FindWidget<engine::Text>(root, "Root/TopRoot/Scale");
    PeopleIconsTra = Node(root, "Root/DataRoot/PeopleIcons");
    InfoRootTra = Node(root, "Root/DataRoot/InfoRoot");
    OrdersTra = Node(root, "Root/DataRoot/Orders");
    LeftBtn = FindWidget<engine::Button>(root, "Root/DataRoot/Left");
    RightBtn = FindWidget<engine::Button>(root, "Root/DataRoot/Right");
    OrderStatesTra = Node(root, "Root/DataRoot/OrderStates");
    RefreshBtn = FindWidget<engine::Button>(root, "Root/CoolingRoot/Refresh");
    StockSld = FindWidget<engine::Slider>(root, "Root/TopRoot/Text/Stock");
    EstimatedMoneyTxt = FindWidget<engine::Text>(root, "Root/TopRoot/Text/EstimatedMoney");
    // RefreshState shows one of these four by the state's name, so the last part of each path has
    // to stay equal to that name.
    DefaultTra = Node(root, "Root/DataRoot/OrderStates/Default");
    RejectionTra = Node(root, "Root/DataRoot/OrderStates/Rejection");
    AcceptTra = Node(root, "Root/DataRoot/OrderStates/Accept");
    CompletionTra = Node(root, "Root/DataRoot/OrderStates/Completion");
    TimeTxt = FindWidget<engine::Text>(root, "Root/CoolingRoot/Image/Time");
    WhiteBoxNumTxt = FindWidget<engine::Text>(root, "Root/TopRoot/ResourcesList/Image/WhiteBoxNum");
    ColorBoxNumTxt = FindWidget<engine::Text>(root, "Root/TopRoot/ResourcesList/Image/ColorBoxNum");
    BackgroundImg = FindWidget<engine::Image>(root, "Root/TopRoot/Text/Stock/Background");
    // Sits beside Orders, not inside it, so the accepted order's picture can show while the row of
    // offer cards is hidden.
    CurrentSelect = FindWidget<engine::Image>(root, "Root/DataRoot/CurrentSelect");
    InfoTxt = FindWidget<engine::Text>(root, "Root/DataRoot/InfoRoot/Image/Info");
    NeedIconsTra = Node(root, "Root/DataRoot/InfoRoot/Text/NeedIcons");
    NeedNumTxt = FindWidget<engine::Text>(root, "Root/DataRoot/InfoRoot/Text/NeedNum");
    MoneyNumTxt = FindWidget<engine::Text>(root, "Root/DataRoot/InfoRoot/Text/MoneyNum");
    ManagerCoinNumTxt =
        FindWidget<engine::Text>(root, "Root/DataRoot/InfoRoot/Text/ManagerCoinNum");
    AcceptBtn = FindWidget<engine::Button>(root, "Root/DataRoot/OrderStates/Default/Accept");
    DoubleAcceptBtn =
        FindWidget<engine::Button>(root, "Root/DataRoot/OrderStates/Default/DoubleAccept");
    RejectionBtn = FindWidget<engine::Button>(root, "Root/DataRoot/OrderStates/Default/Rejection");
    NextRejectionBtn =
        FindWidget<engine::Button>(root, "Root/DataRoot/OrderStates/Accept/NextRejection");
    OrderProgressSld =
        FindWidget<engine::Slider>(root, "Root/DataRoot/OrderStates/Accept/OrderProgress");
    CompletionBtn =
        FindWidget<engine::Button>(root, "Root/DataRoot/OrderStates/Completion/Completion");
    // OrderPanel loops over kCards without checking the row, so the count must match exactly. A
    // template with two cards fails with "needs 3 order cards, it has 2", and one with four fails
    // as well.
    if (OrdersTra->childCount() != kCards) {
        throw std::runtime_error(root.name() + ": \"Root/DataRoot/Orders\" needs " +
                                 std::to_string(kCards) + " order cards, it has " +
                                 std::to_string(OrdersTra->childCount()));
    }
    // Toggles are stored in child order, so index i means the same card in CardToggles, in
    // OrdersTra and in the model's offer list.
    for (int i = 0; i < kCards; ++i) {
        CardToggles[static_cast<std::size_t>(i)] =
            FindWidget<engine::Toggle>(*OrdersTra->GetChild(static_cast<std::size_t>(i)), "");
    }
}

// The registered name is a string of its own, so renaming the C++ class leaves it unchanged.
void OrderPanelCom::RegisterContentType() {
    engine::ComponentRegistry::Register<OrderPanelCom>("OrderPanelCom");
}
