// The full-screen tutorial overlay: plays a list of steps one after another on a dimming mask
// with a round hole, a pointing hand and a line of text, then runs a finish callback.
#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Framework/UI/UIObject.h"
#include "engine/core/Delegate.h"
#include "game/tasks/BaseTutorial.h"

class TutorialPanelCom;
namespace engine {
class SceneObject;
}

class TutorialPanel : public Kestrel::UIObject {
public:
    static constexpr int kHoleStart = 2000;
    static constexpr int kHoleEnd = 200;
    static constexpr int kHoleStep = 100;
    static constexpr int kDimAll = 0;
    static constexpr int kDimNothing = 6000;
    static constexpr int kTopSortingOrder = 100;

    ~TutorialPanel() override;

    // Marks the panel a system panel, takes the view and registers OnUpdate every frame.
    void Init() override;
    void ShowTutorial(std::vector<std::unique_ptr<BaseTutorial>> steps,
                      std::function<void()> finishCb);
    void Start();
    void StartCurrent();
    void Pause() { isPlaying = false; }
    // The view last among its siblings, its canvas at sorting order 100.
    void SetTopLayer();
    // Dims everything and shows `text` in the typewriter text.
    void ShowInfoTxt(const std::string& text);
    // Moves the hole (and the hand) there and closes it in from 2000 to 200, 100 per frame.
    void SetMaskHoleTo(float x, float y, float z, bool showHand);
    void MoveHoleTo(float x, float y, float z);
    void StartHoleAnim();
    void OnHoleAnimFrame();
    // flag: dim everything; else dim nothing. The hand shows only with showHand and not flag.
    void ShowMask(bool flag, bool showHand);
    void AddTapContinueCb(engine::Action cb);
    void RemoveTapContinueCb(const engine::Action& cb);
    // Where the mask passes pointer events through to.
    void SetPermeateTarget(engine::SceneObject* target);
    // A world point as the hole centre wants it: projected by the main camera and taken from
    // the screen centre, in the panel's units; none without a main camera.
    std::optional<glm::vec3> ProjectToPanel(const glm::vec3& world) const;
    void Close() override;

    // The step driver, every frame: a finished step exits and the next starts; after the last
    // one the finish callback runs.
    void OnUpdate();

    int holeRadius() const;
    glm::vec3 holeCenter() const;
    bool handShown() const;

    TutorialPanelCom* m_panel = nullptr;
    std::vector<std::unique_ptr<BaseTutorial>> tutorials;
    int index = 0;
    BaseTutorial* currentTutorial = nullptr;
    bool isPlaying = false;
    std::function<void()> finishCb;

private:
    void OnFinish();
    void OnTap();
    void SetRadius(int radius);
    void Unhook();

    std::vector<engine::Action> tapCbs_;
    bool updateHooked_ = false;
    bool holeAnimHooked_ = false;
};
