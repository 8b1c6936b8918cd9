/*
 * Runs a reel of two text cells as a small state machine. SetRandOptions builds the cells and
 * starts it; Update then moves both cells, counts a pass when one wraps from top to bottom, and
 * lets RefreshSpeed alter the speed at most once per new count. Select only records the text and
 * raises a flag that is read after top speed is reached, so the roll goes on for some passes
 * before the callback runs inside Update.
 */
#include "game/ui/RollNumCom.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/PercentagePick.h"

void RollNumCom::Awake() {
    currentState = eRollNumState::Wait;
    // Rounded up so that STOP_ID steps cover the whole range: 800 / 3 gives 267, and the speed
    // falls 800, 533, 266, 0, the last step being clamped.
    countedDecelerate = static_cast<int>(std::ceil(MAX_ROLL_SPEED / STOP_ID));
}

void RollNumCom::SetRandOptions(const Options& dic) {
    percents.clear();
    for (const auto& [txt, percent] : dic) percents.push_back({txt, percent});
    currentState = eRollNumState::Start;
    for (auto& cell : textObjs)
        if (cell) engine::Destroy(cell.get());
    textObjs.clear();
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* cell =
            engine::ContentLoader::InstantiateFile(cellTemplate, &sceneObject());
        if (!cell)
            throw std::runtime_error("RollNumCom: no cell template \"" + cellTemplate + "\"");
        if (auto* rect = cell->GetComponent<engine::RectTransform>()) {
            // The spacing follows the template's real height; a height of zero keeps the previous
            // value, since the wrapping needs a positive one.
            if (rect->size().y > 0) num_height = rect->size().y;
        }
        cell->SetActive(true);
        textObjs.emplace_back(cell);
    }
    // One cell fills the window at 0 and the other waits one height below it; this distance lets
    // one enter as the other leaves.
    Place(*textObjs[0], PercentagePick::Uniform(percents), -num_height);
    Place(*textObjs[1], PercentagePick::Uniform(percents), 0);
}

void RollNumCom::Select(std::function<void(const std::string&)> cb, const std::string& txt) {
    canFinish = true;
    // A weighted pick is drawn here, from the options as they stand now, while the texts that
    // merely roll past are picked uniformly.
    selectedTxt = txt.empty() ? PercentagePick::Weighted(percents) : txt;
    onSelectCb = std::move(cb);
}

std::string RollNumCom::CellText(engine::SceneObject& cell) {
    engine::SceneObject* label = cell.Find("TextNum");
    auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
}

void RollNumCom::Place(engine::SceneObject& cell, const std::string& text, float y) {
    if (engine::SceneObject* label = cell.Find("TextNum")) {
        if (auto* t = label->GetComponent<engine::Text>()) t->SetText(text);
    }
    cell.transform().localScale = glm::vec3(1);
    cell.transform().localPosition = glm::vec3(0, y, 0);
}

void RollNumCom::Update() {
    if (currentState == eRollNumState::Wait || currentState == eRollNumState::Stop) return;
    float dt = engine::Time::unscaledDeltaTime();
    // Falls back to the scaled frame time when the unscaled one reads zero.
    if (dt == 0) dt = engine::Time::deltaTime();
    MoveTxt(dt);
}

void RollNumCom::MoveTxt(float dt) {
    const float h = num_height;
    currentLength += currentSpeed * dt;
    for (int i = static_cast<int>(textObjs.size()) - 1; i >= 0; --i) {
        engine::SceneObject* cell = textObjs[static_cast<std::size_t>(i)].get();
        if (!cell) continue;
        float y = cell->transform().localPosition.y + currentSpeed * dt;
        while (y > 1.5f * h) y -= 2 * h;
        cell->transform().localPosition =
            glm::vec3(cell->transform().localPosition.x, y, cell->transform().localPosition.z);
        if (y <= h) continue;
        // The cell passed the top: it wraps to the bottom with its next text.
        ++currentId;
        if (currentState == eRollNumState::ReadyToStop) {
            // Example with one pass per frame: at pass 10 selectedId becomes 13 and the speed
            // drops to 533. Pass 11 satisfies 13 == 11 + 2, so that cell gets the chosen text at
            // the bottom. Pass 12 brings the speed to 0, when the chosen cell has risen one height
            // into the window.
            selectedId = currentId + STOP_ID;
            currentState = eRollNumState::StartToStop;
        }
        const bool chosen =
            currentState == eRollNumState::StartToStop && selectedId == currentId + 2;
        Place(*cell, chosen ? selectedTxt : PercentagePick::Uniform(percents), y - 2 * h);
    }
    RefreshSpeed();
}

void RollNumCom::RefreshSpeed() {
    switch (currentState) {
        case eRollNumState::Start:
            // Starts at -1 against a currentId of 0, so the first frame speeds up without waiting
            // for a pass; without that the cells would never move.
            if (currentId == lastChangeSpeedId) return;
            lastChangeSpeedId = currentId;
            currentSpeed = std::clamp(currentSpeed + countedDecelerate, 0.0f, MAX_ROLL_SPEED);
            if (currentSpeed == MAX_ROLL_SPEED) currentState = eRollNumState::WaitToStop;
            return;
        case eRollNumState::WaitToStop:
            if (canFinish) currentState = eRollNumState::ReadyToStop;
            return;
        case eRollNumState::StartToStop: {
            if (currentId == lastChangeSpeedId) return;
            lastChangeSpeedId = currentId;
            currentSpeed = std::clamp(currentSpeed - countedDecelerate, 0.0f, MAX_ROLL_SPEED);
            if (currentSpeed > 0) return;
            currentState = eRollNumState::Stop;
            // Called through a copy, so a callback that assigns onSelectCb again does not destroy
            // the function being run.
            auto cb = onSelectCb;
            if (cb) cb(selectedTxt);
            return;
        }
        default:
            return;
    }
}

void RollNumCom::RegisterContentType() {
    engine::ComponentRegistry::Register<RollNumCom>(
        "RollNumCom", [](RollNumCom& com, const nlohmann::json& f, engine::ContentContext&) {
            com.cellTemplate = f.value("cellTemplate", std::string());
        });
}
