// The machine panel: one tab per machine area of a tapped machine's group and, under the selected
// tab, that area's data item (locked view with the unlock, or the salary and speed rows). The
// panel is built afresh on every machine tap; its tabs and items are copies of the hidden
// templates in its own template file.
#pragma once

#include <vector>

#include "Framework/Events/EvtArg.h"
#include "Framework/UI/UIObject.h"
#include "game/ui/TemplateChild.h"

namespace engine {
class RectTransform;
class Toggle;
}  // namespace engine

class BaseAreaModel;
class DataItemCom;
class MachinePanelCom;
class RedPointCom;
class WorldModel;

class MachinePanel : public Kestrel::UIObject {
public:
    // Tab sizes: the selected one and the others, and the change's duration when animated.
    static constexpr float kSelectedTabSize = 105.0f;
    static constexpr float kTabSize = 80.0f;
    static constexpr float kTabSeconds = 0.5f;
    // Horizontal distance between the centres of two neighbouring tabs.
    static constexpr float kTabSpacing = 120.0f;
    // The parent of the tabs' badges; a tab's badge is "Machine/<area id>".
    static constexpr const char* kBadgeRoot = "Machine";

    // What a tap on machine area `areaId` does: nothing while its group is not open for it (the
    // area before it is locked) or the world has no group for it; otherwise the open panel is
    // closed and a fresh one opens on the group with the area selected. Returns that panel.
    static MachinePanel* OpenFor(WorldModel& world, int areaId);

    void Init() override;
    // Makes one tab and one data item per area, in order.
    void Init(const std::vector<BaseAreaModel*>& areaModels);
    // Selects the tab of the area with ID `id`: every tab's size, visibility and press state are
    // set at once.
    void SetSelect(int id);
    void CloseBtnCB() override;
    void Close() override;

    void OnToggleValueChanged(int index, bool on, bool isInit);
    // The tab can be pressed exactly when `state` and the area's group is open.
    void SetTitleItemState(int index, bool state);
    void OnAreaUnlock(const EvtArgs& args);
    // Each tab's badge is lit while its area has a purchase the balance allows: a salary or speed
    // level, or the unlock once the area before it is unlocked. Follows the balance, the
    // levels and the unlocks.
    void RefreshBadges(const EvtArgs& args);

    DataItemCom* DataItem(int index) const;
    engine::Toggle* Tab(int index) const;

    MachinePanelCom* m_panel = nullptr;
    std::vector<BaseAreaModel*> AreaModels;
    std::vector<engine::RectTransform*> DataItems;
    std::vector<engine::RectTransform*> TitleItems;
    int CurrentIndex = 0;

private:
    void InitData();
    void InitEvent();
    void InitArea();
    void CreatTitleItem(int index);
    void CreatDataItem(int index);
    void SetTabSize(int index, float size, float seconds);
    void RemoveEvents();

    std::vector<engine::Toggle*> tabs_;
    std::vector<DataItemCom*> items_;
    std::vector<RedPointCom*> badges_;
    bool listening_ = false;
};
