// Watches focus and quit notices: records when the player left, saves the game, and measures the
// minutes away when the player comes back.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"

class OfflineTimeCounter : public engine::Component {
public:
    static OfflineTimeCounter* inst;

    // Creates the persistent object "OfflineTimeCounter" with this component unless one exists.
    static void Init();

    // The minutes away measured at the last start or regained focus (the game pays nothing for
    // them).
    int lastOfflineMins = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnFocus(bool focused);
    void OnQuit();
    // The leave time, then the player and the current world, so nothing of the session is lost
    // when the process is stopped in the background. The failure's description, if it failed.
    std::optional<std::string> SaveOnLeave();
    void MeasureOfflineTime();
};
