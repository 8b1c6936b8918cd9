/*
 * Update rolls a uniformly picked text at each gap, while Select only stores the result and the
 * callback; the next roll shows that result, stops and reports it. Reset clears the stop but keeps
 * the options.
 */
#include "game/ui/JumpNumCom.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ui/PercentagePick.h"

void JumpNumCom::Start() {
    numTxt = sceneObject().GetComponent<engine::Text>();
}

void JumpNumCom::SetRandOptions(const Options& dic) {
    percents.clear();
    for (const auto& [txt, percent] : dic) percents.push_back({txt, percent});
}

void JumpNumCom::Select(std::function<void(const std::string&)> cb, const std::string& txt) {
    waitForNext = true;
    onSelectCb = std::move(cb);
    // Drawn by weight now, not at the next roll; with no text given and no options set, Weighted
    // throws.
    selectedTxt = txt.empty() ? PercentagePick::Weighted(percents) : txt;
}

void JumpNumCom::Reset() {
    stoped = false;
    waitForNext = false;
    selectedTxt.clear();
}

void JumpNumCom::Update() {
    if (stoped) return;
    const double now = engine::Time::unscaledTime();
    if (now - lastRollTime <= rollGap) return;
    lastRollTime = now;
    if (waitForNext) {
        if (numTxt) numTxt->SetText(selectedTxt);
        // Set before the callback, so that a Reset made inside it is not undone afterwards.
        stoped = true;
        if (onSelectCb) onSelectCb(selectedTxt);
        return;
    }
    if (numTxt && !percents.empty()) numTxt->SetText(PercentagePick::Uniform(percents));
}

void JumpNumCom::RegisterContentType() {
    engine::ComponentRegistry::Register<JumpNumCom>(
        "JumpNumCom", [](JumpNumCom& com, const nlohmann::json& f, engine::ContentContext&) {
            com.rollGap = f.value("rollGap", com.rollGap);
        });
}
