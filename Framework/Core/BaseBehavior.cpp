// A component base that notes application quit.
#include "Framework/Core/BaseBehavior.h"

#include "engine/core/Application.h"

// Listens for application quit between Awake and OnDestroy and passes it to the virtual
// OnApplicationQuit, which sets one flag shared by all instances.
bool BaseBehavior::APP_QUIT = false;

void BaseBehavior::Awake() {
    engine::Application::AddQuitListener(engine::Bind(this, &BaseBehavior::OnQuitNotice));
}

void BaseBehavior::OnDestroy() {
    engine::Application::RemoveQuitListener(engine::Bind(this, &BaseBehavior::OnQuitNotice));
}

void BaseBehavior::OnApplicationQuit() {
    APP_QUIT = true;
}
