// A simple tap: a press released soon and near where it began, not begun over the UI.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

#include "engine/input/IUiHitTest.h"
#include "engine/input/Pointer.h"

namespace engine {

class TapGesture {
public:
    using Handler = std::function<void(const glm::vec2& screen)>;

    // Listens to the pointer stream until destroyed. `ui` (optional, not owned) is asked when
    // a press begins; presses over a catching graphic never become taps.
    explicit TapGesture(Handler onTap, const IUiHitTest* ui = nullptr);
    ~TapGesture();
    TapGesture(const TapGesture&) = delete;
    TapGesture& operator=(const TapGesture&) = delete;

    void SetUi(const IUiHitTest* ui) { ui_ = ui; }

    // Longest press in real seconds (default 0.5) and largest movement in pixels (default 20).
    float maxDuration = 0.5f;
    float maxDistance = 20.0f;

private:
    void OnPointer(const PointerEvent& e);

    Handler onTap_;
    const IUiHitTest* ui_;
    std::uint64_t listener_ = 0;
    std::int64_t id_ = -1;
    bool tracking_ = false;
    glm::vec2 start_{0.0f};
    double startTime_ = 0.0;
};

}  // namespace engine
