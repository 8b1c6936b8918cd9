// A simple tap: a press released soon and near where it began, not begun over the UI.
#include "engine/input/TapGesture.h"

#include "engine/core/Time.h"

namespace engine {

TapGesture::TapGesture(Handler onTap, const IUiHitTest* ui) : onTap_(std::move(onTap)), ui_(ui) {
    listener_ = Pointer::AddListener([this](const PointerEvent& e) { OnPointer(e); });
}

TapGesture::~TapGesture() {
    Pointer::RemoveListener(listener_);
}

void TapGesture::OnPointer(const PointerEvent& e) {
    switch (e.phase) {
        case PointerPhase::Down:
            // A second finger makes it a pinch or a drag, not a tap.
            if (tracking_) {
                tracking_ = false;
                return;
            }
            if (ui_ && ui_->IsOverCatchingGraphic(e.position)) return;
            tracking_ = true;
            id_ = e.id;
            start_ = e.position;
            startTime_ = Time::unscaledTime();
            return;
        case PointerPhase::Move:
            if (tracking_ && e.id == id_ && glm::distance(e.position, start_) > maxDistance) {
                tracking_ = false;
            }
            return;
        case PointerPhase::Up:
            if (!tracking_ || e.id != id_) return;
            tracking_ = false;
            if (glm::distance(e.position, start_) > maxDistance) return;
            if (Time::unscaledTime() - startTime_ > maxDuration) return;
            if (onTap_) onTap_(e.position);
            return;
    }
}

}  // namespace engine
