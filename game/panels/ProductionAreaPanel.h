// The compact plantation panel: unlock the world's plots and add a spiral or a repair worker.
// The game opens the manager panel instead; developer runs open this one with P.
#pragma once

#include "Framework/UI/UIObject.h"

class ProductionAreaPanelCom;
class WorldModel;

class ProductionAreaPanel : public Kestrel::UIObject {
public:
    void Init() override;
    // Binds the five buttons to the world; a plot the world lacks has its button hidden.
    void Init(WorldModel* model);
    void CloseBtnCB() override;
    void Close() override;

    void RepairBtnCB();
    void SpiralBtnCB();
    void Area1BtnCB() { UnlockPlot(0); }
    void Area2BtnCB() { UnlockPlot(1); }
    void Area3BtnCB() { UnlockPlot(2); }

    ProductionAreaPanelCom* m_panel = nullptr;
    WorldModel* worldModel = nullptr;

private:
    void UnlockPlot(std::size_t index);
    void Unbind();
    bool bound_ = false;
};
