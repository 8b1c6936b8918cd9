// The ad button of the HUD: "LoadBtn" shows while no rewarded video can be shown and, tapped,
// says so in the tip panel; "TicketBtn" (with its text "TicketBtn/Scale") is the button a ready
// video sits behind. The HUD hides the whole button while no ad adapter is configured.
// Content type "ADButton" (no fields).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

class ADButton : public engine::Component {
public:
    engine::SceneObject* LoadBtn = nullptr;
    engine::SceneObject* TicketBtn = nullptr;
    engine::Text* ScaleTxt = nullptr;

    // Shows LoadBtn exactly while no video is ready (no adapter, or none loaded).
    void RefreshLoadBtn();
    void LoadBtnCB();
    // Left empty: the game grants nothing through this button.
    void ShowRewardAD(const std::string& evtName, const std::function<void(bool)>& cb);
    void RefreshTicketScale() {}

    static void RegisterContentType();

protected:
    void Awake() override;
    void OnEnable() override { RefreshLoadBtn(); }
    void Start() override { RefreshLoadBtn(); }
    void OnDestroy() override;

private:
    engine::Button* loadButton_ = nullptr;
};
