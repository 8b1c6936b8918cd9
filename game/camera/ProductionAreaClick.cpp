/*
 * Answers a tap on a plot by framing it with the camera and then opening the worker panel for the
 * current world.
 */
#include "game/camera/ProductionAreaClick.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/camera/PanelCameraMove.h"
#include "game/panels/WorkerPanel.h"
#include "game/state/DataStatic.h"

void ProductionAreaClick::ColliderCB(engine::Transform& tra) {
    engine::Log::Info("tapped " + tra.sceneObject().name());
    if (PanelCameraMove* camera = PanelCameraMove::Find()) camera->Focus(transform().position());
    // CurrentWorld is asked for only when a world exists. The camera has already moved by then, so
    // the plot is framed even if no panel opens.
    if (DataStatic::worldModels.empty()) return;
    WorkerPanel::OpenFor(DataStatic::CurrentWorld());
}

void ProductionAreaClick::RegisterContentType() {
    engine::ComponentRegistry::Register<ProductionAreaClick>("ProductionAreaClick");
}
