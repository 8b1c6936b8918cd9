// The task panel: one row per running task of the chain, rebuilt on opening and after every
// claim; progress in between updates the rows in place.
#pragma once

#include "Framework/Events/EvtArg.h"
#include "Framework/UI/UIObject.h"

class BaseTask;
class TaskModel;
class TaskPanelCom;

class TaskPanel : public Kestrel::UIObject {
public:
    // Height of one row in the list, UI units.
    static constexpr float kRowHeight = 196;

    void Init() override;
    // Binds the panel to `model` (null: an empty list).
    void Init(TaskModel* model);
    // Removes every row but the template (they go at the end of the frame and stop listening at
    // once), then adds one row per running task in the model's order.
    void RefreshTaskItems(const EvtArgs& args = {});
    void CreatTaskItem(BaseTask* task);
    void CloseBtnCB() override;
    void Close() override;

    // Rows that are live (not about to be removed).
    int RowCount() const { return rows_; }

    TaskPanelCom* m_panel = nullptr;
    TaskModel* taskModel = nullptr;

private:
    bool bound_ = false;
    int rows_ = 0;
};
