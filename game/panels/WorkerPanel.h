// The manager panel, opened by a tap on a plantation plot: a worker page with one row per tree
// worker group (levels and hires) and a plot page with one row per plot (tree counts, unlock),
// switched by two tabs. Rebuilt on every tap, always on the worker page.
#pragma once

#include <vector>

#include "Framework/Events/EvtArg.h"
#include "Framework/UI/UIObject.h"

namespace engine {
class Toggle;
}

class AreaItemCom;
class WorkerDataItemCom;
class WorkerPanelCom;
class WorldModel;

class WorkerPanel : public Kestrel::UIObject {
public:
    // The scale of the tab shown and of the other one, and how long a tab takes to get there
    // when the player switches.
    static constexpr float kTabOnScale = 1.0f;
    static constexpr float kTabOffScale = 0.8f;
    static constexpr float kTabSeconds = 0.5f;
    // The vertical gap between two rows of a page, in reference pixels.
    static constexpr float kRowGap = 16.0f;

    // Opens the panel as a tap on a plot does: the open one closed, a new one bound to `world`
    // (not owned) on the worker page. Null without a panel manager.
    static WorkerPanel* OpenFor(WorldModel& world);

    // Takes the view from the panel's object.
    void Init() override;
    // Binds the panel to `model` (not owned): its events, the worker rows and the plot rows.
    void Init(WorldModel* model);
    // Shows page `index` (0 workers, 1 plots) with both tabs at their final scale at once.
    void ShowInfo(int index);
    void CloseBtnCB() override;
    // The base close, after the close and tab listeners are removed.
    void Close() override;

    // Tab `index` (0 workers, 1 plots) turned on or off: its scale (at once when `isInit`, else
    // over kTabSeconds), its selected look, and its caption and page.
    void OnToggleValueChanged(engine::Toggle& tab, int index, bool on, bool isInit);
    // Each tab's badge is lit while its page has a purchase the balance allows: a worker level or
    // hire, or a plot unlock. Follows the balance, levels, hires and unlocks.
    void RefreshBadges(const EvtArgs& args);

    WorkerPanelCom* m_panel = nullptr;
    WorldModel* worldModel = nullptr;
    // The rows made for the world, in order: tapping then repair workers; plots by id.
    std::vector<WorkerDataItemCom*> workerItems;
    std::vector<AreaItemCom*> areaItems;

private:
    void InitEvent();
    void InitWorker();
    void InitArea();
    void WorkerTabChanged(bool on);
    void AreaTabChanged(bool on);
    void RemoveEvents();
    bool listening_ = false;
};
