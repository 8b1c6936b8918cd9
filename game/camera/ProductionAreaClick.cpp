#include "game/camera/ProductionAreaClick.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/TouchCameraController.h"
#include "game/panels/WorkerPanel.h"
#include "game/state/DataStatic.h"

void ProductionAreaClick::ColliderCB(engine::Transform& tra) {
    engine::Log::Info("tapped " + tra.sceneObject().name());
    if (auto* controller = engine::World::Get().FindObjectOfType<engine::TouchCameraController>()) {
        glm::vec3 up = controller->transform().up();
        up.y = 0;
        controller->FocusOn(transform().position() - up * kFocusBack, kFocusSeconds);
    }
    if (DataStatic::worldModels.empty()) return;
    WorkerPanel::OpenFor(DataStatic::CurrentWorld());
}

void ProductionAreaClick::RegisterContentType() {
    engine::ComponentRegistry::Register<ProductionAreaClick>("ProductionAreaClick");
}
