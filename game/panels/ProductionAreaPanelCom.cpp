/*
 * Looks the buttons up when the panel calls Bind, not in Awake, so a component the panel has just
 * added is filled the same way as one from the template.
 */
#include "game/panels/ProductionAreaPanelCom.h"

#include "Framework/UI/ViewLookup.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"

void ProductionAreaPanelCom::Bind() {
    engine::SceneObject& root = sceneObject();
    RepairBtn = Kestrel::FindWidget<engine::Button>(root, "Image/RepairBtn");
    SpiralBtn = Kestrel::FindWidget<engine::Button>(root, "Image/SpiralBtn");
    Area1Btn = Kestrel::FindWidget<engine::Button>(root, "Image/Area1Btn");
    Area2Btn = Kestrel::FindWidget<engine::Button>(root, "Image/Area2Btn");
    Area3Btn = Kestrel::FindWidget<engine::Button>(root, "Image/Area3Btn");
    // Looked up by hand because FindWidget would throw; a missing object leaves the pointer null.
    engine::SceneObject* close = root.Find("Image/CloseBtn");
    CloseBtn = close ? close->GetComponent<engine::Button>() : nullptr;
}

void ProductionAreaPanelCom::RegisterContentType() {
    engine::ComponentRegistry::Register<ProductionAreaPanelCom>("ProductionAreaPanelCom");
}
