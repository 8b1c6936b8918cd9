// One worker row as a panel of its own (template "WorkerDataItem", the row alone); the game
// shows worker rows inside the manager panel and never opens this one.
#pragma once

#include "Framework/UI/UIObject.h"

class WorkerDataItemCom;

class WorkerDataItem : public Kestrel::UIObject {
public:
    // Takes the row behaviour from the panel's object.
    void Init() override;
    void CloseBtnCB() override;

    WorkerDataItemCom* m_panel = nullptr;
};
