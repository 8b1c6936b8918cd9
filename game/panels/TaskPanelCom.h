// The task panel's view and its row view.
//
// Content type "TaskPanelCom": {"rowTemplate"}: the template (assets/Templates/<name>.json) of
// one row; the first child of "Root/DataRoot" must be an instance of it, kept hidden.
// Content type "BaseTaskCom" (no fields) sits on the root of that row template.
#pragma once

#include <string>

#include "Framework/Events/EvtArg.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

class BaseTask;
class TaskModel;

class TaskPanelCom : public engine::Component {
public:
    engine::RectTransform* RootTra = nullptr;      // "Root"
    engine::RectTransform* TopRootTra = nullptr;   // "Root/TopRoot"
    engine::Image* DataRootImg = nullptr;          // "Root/DataRoot"
    engine::Button* CloseBtn = nullptr;            // "Root/TopRoot/CloseBtn"
    engine::Text* TitleTxt = nullptr;              // "Root/TopRoot/Title"
    engine::RectTransform* BaseTaskTra = nullptr;  // "Root/DataRoot/BaseTask"
    engine::Text* EmptyTxt = nullptr;  // "Root/Empty", optional: shown while the list is empty

    std::string rowTemplate = "TaskRow";

    static void RegisterContentType();

protected:
    void Awake() override;
};

// One row of the task list: the task's text, reward, progress and claim button.
class BaseTaskCom : public engine::Component {
public:
    engine::Text* InfoTxt = nullptr;            // "Info"
    engine::RectTransform* IconsTra = nullptr;  // "Icons"
    engine::Text* RewardNumberTxt = nullptr;    // "RewardNumber"
    engine::Button* RewardBtn = nullptr;        // "RewardBtn"
    engine::Slider* ProgressSld = nullptr;      // "Progress"
    engine::Text* ScaleTxt = nullptr;           // "Scale"
    engine::Image* BackgroundImg = nullptr;     // "Progress/Background"
    BaseTask* task = nullptr;

    // Shows `shown` of `model` and starts following its progress.
    void Init(BaseTask* shown, TaskModel* model);
    void InitUI();
    // Progress, count and whether the claim button can be used (any task's refresh).
    void RefreshUI(const EvtArgs& args);
    void RewardBtnCB();
    // Stops listening and forgets the task: the row is about to go (it may outlive its task by
    // the rest of the frame).
    void Unbind();

    static void RegisterContentType();

protected:
    void Awake() override;
    void OnDestroy() override { Unbind(); }

private:
    void GreyRewardCB();
    TaskModel* model_ = nullptr;
    bool bound_ = false;
};
