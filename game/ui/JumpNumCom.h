// A text that flickers through random option texts every 0.05 s of real time and, on the step
// after Select, settles on the chosen one.
//
// To place one: {"type": "JumpNumCom"} on an object with a Text. Code calls
// SetRandOptions({{"100", 70}, {"500", 30}}) and Select(cb) (or Select(cb, "500")); Reset()
// lets it flicker again with the same options.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/economy/Percentage.h"

namespace engine {
class Text;
}

class JumpNumCom : public engine::Component {
public:
    using Options = std::vector<std::pair<std::string, float>>;

    void SetRandOptions(const Options& dic);
    // The chosen text (a weighted pick when `txt` is empty) shows on the next step, which calls
    // cb once.
    void Select(std::function<void(const std::string&)> cb, const std::string& txt = "");
    void Reset();

    std::function<void(const std::string&)> onSelectCb;
    std::vector<Percentage> percents;
    engine::Text* numTxt = nullptr;
    float rollGap = 0.05f;
    double lastRollTime = 0;
    bool stoped = false;
    bool waitForNext = false;
    std::string selectedTxt;

    static void RegisterContentType();

protected:
    void Start() override;
    void Update() override;
};
