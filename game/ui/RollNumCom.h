// A slot-machine text: two cells roll upwards through random option texts, speed up to a top
// speed, and after Select slow down over three cell passes to stop on the chosen text.
//
// To place one: {"type": "RollNumCom", "fields": {"cellTemplate": "UI/rollnumcell"}} on the
// object the cells roll in (a Mask keeps them inside it); the cell template is a UI file whose
// root has a RectTransform (its height is the cell height) and a child "TextNum" with a Text.
// Code calls SetRandOptions({{"x2", 50}, {"x3", 30}, {"x5", 20}}) to start the roll and
// Select(cb) (or Select(cb, "x5")) to stop it.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/economy/Percentage.h"

enum class eRollNumState {
    Wait = 0,
    Start = 1,
    WaitToStop = 2,
    ReadyToStop = 3,
    StartToStop = 4,
    Stop = 5
};

class RollNumCom : public engine::Component {
public:
    static constexpr float MAX_ROLL_SPEED = 800;
    static constexpr float NUM_HEIGHT = 50;
    static constexpr int STOP_ID = 3;

    using Options = std::vector<std::pair<std::string, float>>;

    // Replaces the options, starts the roll and creates the two cells.
    void SetRandOptions(const Options& dic);
    // Asks the roll to stop on `txt` (a weighted pick when empty); cb gets it once stopped.
    void Select(std::function<void(const std::string&)> cb, const std::string& txt = "");

    std::string cellTemplate;
    eRollNumState currentState = eRollNumState::Wait;
    float num_height = NUM_HEIGHT;
    int countedDecelerate = 0;
    int lastChangeSpeedId = -1;
    std::vector<engine::Ref<engine::SceneObject>> textObjs;
    std::vector<Percentage> percents;
    std::function<void(const std::string&)> onSelectCb;
    float currentSpeed = 0;
    float currentLength = 0;
    std::string selectedTxt;
    int selectedId = 0;
    int currentId = 0;
    bool canFinish = false;

    // The text a cell shows.
    static std::string CellText(engine::SceneObject& cell);
    static void RegisterContentType();

protected:
    void Awake() override;
    void Update() override;

private:
    void MoveTxt(float dt);
    void RefreshSpeed();
    void Place(engine::SceneObject& cell, const std::string& text, float y);
};
