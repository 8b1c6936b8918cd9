/*
 * Splits the work between pointer events and the frame update: the listener follows one pointer
 * and sets a flag, and Update turns the flag into a pulse. Two releases between updates therefore
 * give one pulse.
 */
#include "game/services/VibrationTest.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/input/Pointer.h"
#include "game/services/VibationUtils.h"

void VibrationTest::Awake() {
    listener_ = engine::Pointer::AddListener([this](const engine::PointerEvent& e) {
        if (e.phase == engine::PointerPhase::Down && primary_ < 0) primary_ = e.id;
        if (e.phase == engine::PointerPhase::Up && e.id == primary_) {
            primary_ = -1;
            released_ = true;
        }
    });
}

void VibrationTest::Update() {
    if (!released_) return;
    released_ = false;
    VibationUtils::VibrateLight();
}

// The listener captures this, so it must go before the component does.
void VibrationTest::OnDestroy() {
    engine::Pointer::RemoveListener(listener_);
}

void VibrationTest::RegisterContentType() {
    engine::ComponentRegistry::Register<VibrationTest>("VibrationTest");
}
