/*
 * Builds and runs a tabbed panel for one group of machine areas. OpenFor closes the panel that is
 * open, adds a fresh one, has it make a tab and a data item per area, and then selects the tapped
 * area. Tabs, items, badges and area models lie in parallel lists, so one index names the same
 * area in all of them. A tab's toggle and SetSelect both end in OnToggleValueChanged, which sizes
 * the tab, shows or hides its item and turns the floor's view to the area. Balance, level and
 * unlock events recompute the badges until Close takes the listeners off.
 */
#include "game/panels/MachinePanel.h"

#include <glm/glm.hpp>
#include <stdexcept>
#include <string>

#include "Framework/Core/Mgr.h"
#include "Framework/Events/EvtDispatcher.h"
#include "Framework/UI/UIManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/camera/PanelCameraMove.h"
#include "game/economy/BaseAreaModel.h"
#include "game/economy/WorldModel.h"
#include "game/floor/BaseWorld.h"
#include "game/panels/DataItemCom.h"
#include "game/panels/MachinePanelCom.h"
#include "game/ui/RedPointCom.h"
#include "game/ui/RedPointHandler.h"
#include "game/ui/UISound.h"

namespace {

// The copies come from the panel's own template file, read once per run.
const TemplateChild& TitleTemplate() {
    static const TemplateChild t(MachinePanelCom::kTemplateFile, MachinePanelCom::kTitleItemPath);
    return t;
}
const TemplateChild& DataTemplate() {
    static const TemplateChild t(MachinePanelCom::kTemplateFile, MachinePanelCom::kDataItemPath);
    return t;
}

// The events after which a purchase of an area may have become possible or impossible. A level
// is paid before it is raised, so the balance alone is not enough; an unlock takes no coins.
constexpr Events kBadgeEvents[] = {Events::OnMoneyChange, Events::OnAreaTimeUp,
                                   Events::OnAreaSalaryUp, Events::OnRankAdd, Events::OnAreaUnlock};

}  // namespace

// The steps build on each other: Init(group) returns without doing anything if the view was not
// found by the parameterless Init, and SetSelect walks the tab list that Init(group) fills. Null
// comes back when there is no UI manager, the group is not open for the area, the group is empty
// or no panel could be added.
MachinePanel* MachinePanel::OpenFor(WorldModel& world, int areaId) {
    if (!Mgr::uiMgr || !world.GetGroupAreaState(areaId)) return nullptr;
    Mgr::uiMgr->Close<MachinePanel>(true, false);
    const std::vector<BaseAreaModel*> group = world.GetGroupArea(areaId);
    if (group.empty()) return nullptr;
    auto* panel = Mgr::uiMgr->Add<MachinePanel>(true);
    if (!panel) return nullptr;
    panel->Init(group);
    if (MachinePanel* open = Mgr::uiMgr->Get<MachinePanel>()) open->SetSelect(areaId);
    return panel;
}

// Takes the view component the panel's root already carries, or adds one, and then resolves its
// widgets. The overload that takes the areas depends on the pointer set here.
void MachinePanel::Init() {
    Kestrel::UIObject::Init();
    if (engine::SceneObject* go = m_go.get()) {
        m_panel = go->GetComponent<MachinePanelCom>();
        if (!m_panel) m_panel = go->AddComponent<MachinePanelCom>();
        m_panel->Bind();
    }
}

void MachinePanel::Init(const std::vector<BaseAreaModel*>& areaModels) {
    if (!m_panel) return;
    AreaModels = areaModels;
    InitData();
    InitEvent();
    InitArea();
}

// Empties all five lists together, because they must keep equal lengths and the same order as
// AreaModels. The two templates inside the panel are hidden so that just their copies are seen.
void MachinePanel::InitData() {
    DataItems.clear();
    TitleItems.clear();
    tabs_.clear();
    items_.clear();
    badges_.clear();
    m_panel->TitleItemTge->sceneObject().SetActive(false);
    m_panel->DataItemTra->sceneObject().SetActive(false);
}

// The flag keeps a second Init from adding every listener twice. RemoveEvents clears it again and
// must take off the same set that is added here.
void MachinePanel::InitEvent() {
    if (listening_) return;
    listening_ = true;
    m_panel->CloseBtn->onClick.AddListener(engine::Bind(this, &MachinePanel::CloseBtnCB));
    EvtDispatcher::AddListener(Events::OnAreaUnlock,
                               engine::Bind(this, &MachinePanel::OnAreaUnlock));
    // An unlock thus reaches two listeners: OnAreaUnlock above, which selects the current tab
    // again, and RefreshBadges.
    for (Events event : kBadgeEvents)
        EvtDispatcher::AddListener(event, engine::Bind(this, &MachinePanel::RefreshBadges));
}

// The badges are computed once after the loop, when every tab has registered its own and the list
// matches AreaModels.
void MachinePanel::InitArea() {
    for (int index = 0; index < static_cast<int>(AreaModels.size()); ++index) {
        CreatTitleItem(index);
        CreatDataItem(index);
    }
    RefreshBadges({});
}

// Copies the tab template into the toggle group's object, then places, labels and wires the copy.
// With a spacing of 120 the slot centres are 60, 180 and 300 for index 0, 1 and 2; the template's
// own height is kept.
void MachinePanel::CreatTitleItem(int index) {
    engine::SceneObject& list = m_panel->BtnListTggp->sceneObject();
    engine::SceneObject* copy = TitleTemplate().Copy(list);
    // Numbered from 1, so that each tab has a path of its own ("BtnList/TitleItem2").
    copy->SetName("TitleItem" + std::to_string(index + 1));
    copy->SetActive(true);
    auto* toggle = copy->GetComponent<engine::Toggle>();
    auto* rect = copy->GetComponent<engine::RectTransform>();
    auto* badge = copy->GetComponent<RedPointCom>();
    if (!toggle || !rect || !badge || !badge->redPointGo) {
        throw std::runtime_error(
            std::string(MachinePanelCom::kTemplateFile) +
            ": the tab template needs a Toggle, a RectTransform and a RedPointCom with its dot");
    }
    toggle->SetGroup(m_panel->BtnListTggp);
    // Tabs stand in a row from the left, centred on their slots.
    rect->SetAnchoredPosition(
        {kTabSpacing * (static_cast<float>(index) + 0.5f), rect->anchoredPosition().y});
    // One icon per machine type, in type order; the badge's dot is no icon.
    const std::size_t shown = static_cast<std::size_t>(AreaModels[index]->AreaType() - 1);
    // An area of type 3 shows child 2 and hides the other icons. The counter runs over the dot as
    // well, so the icons have to stand before the dot in the child list. The dot is skipped
    // because its visibility belongs to the badge.
    for (std::size_t i = 0; i < copy->childCount(); ++i) {
        engine::SceneObject* child = copy->GetChild(i);
        if (child != badge->redPointGo.get()) child->SetActive(i == shown);
    }
    // The path must be set before Regist. An area with ID 12 gets "Machine/12", below the common
    // parent "Machine".
    badge->path = std::string(kBadgeRoot) + "/" + std::to_string(AreaModels[index]->ID);
    badge->Regist();
    badges_.push_back(badge);
    // The listener keeps the index, not the area, so the lists must not be reordered while the
    // tabs live.
    toggle->onValueChanged.AddListener(
        [this, index](bool on) { OnToggleValueChanged(index, on, false); });
    tabs_.push_back(toggle);
    TitleItems.push_back(rect);
}

// Makes the data item that belongs to the tab of the same index. A template without the needed
// components throws here, before anything is added to the lists.
void MachinePanel::CreatDataItem(int index) {
    engine::SceneObject* copy = DataTemplate().Copy(m_panel->DataRootTra->sceneObject());
    copy->SetName("DataItem" + std::to_string(index + 1));
    copy->SetActive(true);
    auto* item = copy->GetComponent<DataItemCom>();
    auto* rect = copy->GetComponent<engine::RectTransform>();
    if (!item || !rect) {
        throw std::runtime_error(
            std::string(MachinePanelCom::kTemplateFile) +
            ": the data item template needs a DataItemCom and a RectTransform");
    }
    item->Init(*AreaModels[index]);
    items_.push_back(item);
    DataItems.push_back(rect);
}

// Sets a tab's square size, at once for zero seconds and otherwise by a tween. The tween carries
// the rect as its key, so a newer change first kills the one still running and the two do not pull
// at the same tab.
void MachinePanel::SetTabSize(int index, float size, float seconds) {
    engine::RectTransform* rect = TitleItems[index];
    engine::Tweens::Kill(static_cast<const void*>(rect));
    if (seconds <= 0) {
        rect->sizeDelta = glm::vec2(size);
        return;
    }
    // The start is the size at this moment, which may lie in the middle of an earlier change.
    // Growing from 80 to 105, the tab is 92.5 wide at t = 0.5.
    const glm::vec2 from = rect->sizeDelta;
    engine::Ref<engine::RectTransform> target(rect);
    engine::Tweens::Value(
        0.0f, 1.0f, seconds,
        [target, from, size](float t) {
            // The tab can be destroyed before the tween ends, so the reference is asked again on
            // each step.
            if (engine::RectTransform* r = target.get()) {
                r->sizeDelta = glm::mix(from, glm::vec2(size), t);
            }
        },
        rect);
}

// The one place where a tab's state is applied, for a toggle's own change and for SetSelect, which
// passes isInit to skip the animation and the sound. The range check looks at TitleItems alone and
// relies on the other lists having the same length.
void MachinePanel::OnToggleValueChanged(int index, bool on, bool isInit) {
    if (index < 0 || index >= static_cast<int>(TitleItems.size())) return;
    const float seconds = isInit ? 0.0f : kTabSeconds;
    if (on && !isInit) PlayUISound(UISound::Tap);  // the player pressed this tab
    if (on) {
        CurrentIndex = index;
        SetTabSize(index, kSelectedTabSize, seconds);
        DataItems[index]->sceneObject().SetActive(true);
        items_[index]->RefreshUI();
        if (BaseWorld* world = BaseWorld::Inst()) world->LookAt(AreaModels[index]->ID);
    } else {
        SetTabSize(index, kTabSize, seconds);
        DataItems[index]->sceneObject().SetActive(false);
    }
    // The selected tab cannot be pressed, so a second tap does not switch it off.
    SetTitleItemState(index, !on);
}

void MachinePanel::SetTitleItemState(int index, bool state) {
    const BaseAreaModel* area = AreaModels[index];
    tabs_[index]->SetInteractable(state && area->World().GetGroupAreaState(area->ID));
}

void MachinePanel::SetSelect(int id) {
    // Twice over the tabs: switching one on lets its group switch the old one off, animated;
    // the second pass sets every final size, visibility and press state at once.
    for (int index = 0; index < static_cast<int>(tabs_.size()); ++index) {
        const bool on = AreaModels[index]->ID == id;
        if (on) tabs_[index]->SetIsOn(true);
        // Called directly as well, because a toggle that is already on need not report a change.
        // OnAreaUnlock relies on this to redraw the current item. An id outside the group leaves
        // every tab off and CurrentIndex as it was.
        OnToggleValueChanged(index, on, true);
    }
}

void MachinePanel::OnAreaUnlock(const EvtArgs&) {
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(AreaModels.size())) return;
    SetSelect(AreaModels[CurrentIndex]->ID);
}

// Asks the area model with PurchaseStep::Ask, so the badge follows the same rules as the buttons.
// An unlocked area is lit if either of its two levels can be bought; a locked one needs its group
// open and the unlock allowed.
void MachinePanel::RefreshBadges(const EvtArgs&) {
    for (std::size_t index = 0; index < badges_.size(); ++index) {
        BaseAreaModel& area = *AreaModels[index];
        const bool lit = area.IsUnlock() ? area.PurchaseSalaryLV(PurchaseStep::Ask).allowed ||
                                               area.PurchaseTimeLV(PurchaseStep::Ask).allowed
                                         : area.World().GetGroupAreaState(area.ID) &&
                                               area.PurchaseUnlock(PurchaseStep::Ask).allowed;
        RedPointHandler::ShowState(badges_[index]->path, lit);
    }
}

// An index out of range, such as -1 or the number of areas, gives null.
DataItemCom* MachinePanel::DataItem(int index) const {
    return index >= 0 && index < static_cast<int>(items_.size()) ? items_[index] : nullptr;
}

engine::Toggle* MachinePanel::Tab(int index) const {
    return index >= 0 && index < static_cast<int>(tabs_.size()) ? tabs_[index] : nullptr;
}

void MachinePanel::CloseBtnCB() {
    PlayUISound(UISound::Tap);
    if (Mgr::uiMgr) Mgr::uiMgr->Close<MachinePanel>(true, false);
}

// Undoes InitEvent and the per-tab wiring. The flag makes a second call do nothing.
void MachinePanel::RemoveEvents() {
    if (!listening_) return;
    listening_ = false;
    if (m_panel)
        m_panel->CloseBtn->onClick.RemoveListener(engine::Bind(this, &MachinePanel::CloseBtnCB));
    EvtDispatcher::RemoveListener(Events::OnAreaUnlock,
                                  engine::Bind(this, &MachinePanel::OnAreaUnlock));
    for (Events event : kBadgeEvents)
        EvtDispatcher::RemoveListener(event, engine::Bind(this, &MachinePanel::RefreshBadges));
    // The badges' parent does not stay lit for tabs that are gone.
    for (RedPointCom* badge : badges_) RedPointHandler::ShowState(badge->path, false);
    // The tabs' listeners are lambdas that hold this panel, and no handle to them is kept, so all
    // of a tab's listeners go together.
    for (engine::Toggle* tab : tabs_) tab->onValueChanged.RemoveAllListeners();
    for (engine::RectTransform* rect : TitleItems)
        engine::Tweens::Kill(static_cast<const void*>(rect));
}

void MachinePanel::Close() {
    RemoveEvents();  // while the widgets still exist
    Kestrel::UIObject::Close();
    if (PanelCameraMove* camera = PanelCameraMove::Find()) camera->Return();
}
