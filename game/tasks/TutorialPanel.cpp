/*
 * Runs the queued steps from a per-frame hook: OnUpdate polls the current step, exits it once
 * finished and starts the next, and OnFinish ends the run. The mask's radius and centre are kept
 * only in the material of BGImg, so the getters read them back from there and the closing
 * animation needs no counter of its own. Both frame hooks sit on SupportBehavior and hold this
 * panel, so Close and the destructor take them off through Unhook.
 */
#include "game/tasks/TutorialPanel.h"

#include <algorithm>

#include "Framework/Core/SupportBehavior.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/tasks/TutorialPanelCom.h"
#include "game/ui/EventPermeate.h"
#include "game/ui/MaskHoleImage.h"

// Covers a panel destroyed without Close; after a Close that unhooked, the flags are false and
// nothing is removed twice.
TutorialPanel::~TutorialPanel() {
    Unhook();
}

void TutorialPanel::Init() {
    Kestrel::UIObject::Init();
    isSystemUI = true;
    if (engine::SceneObject* go = m_go.get()) {
        m_panel = go->GetComponent<TutorialPanelCom>();
        if (!m_panel) m_panel = go->AddComponent<TutorialPanelCom>();
        m_panel->Bind();
        m_panel->TapToContinueBtn->onClick.AddListener(engine::Bind(this, &TutorialPanel::OnTap));
    }
    if (SupportBehavior* driver = SupportBehavior::inst()) {
        driver->m_onUpdate.Add(engine::Bind(this, &TutorialPanel::OnUpdate));
        updateHooked_ = true;
    }
}

void TutorialPanel::ShowTutorial(std::vector<std::unique_ptr<BaseTutorial>> steps,
                                 std::function<void()> cb) {
    // Steps are appended and index is not reset, while the callback replaces the earlier one.
    // After four played steps index is 4, which is the first step of a newly added batch.
    for (auto& step : steps) tutorials.push_back(std::move(step));
    finishCb = std::move(cb);
}

void TutorialPanel::Start() {
    StartCurrent();
}

void TutorialPanel::StartCurrent() {
    // With an empty or used-up list nothing starts and the state stays as it was.
    if (index < 0 || index >= static_cast<int>(tutorials.size())) return;
    isPlaying = true;
    currentTutorial = tutorials[static_cast<std::size_t>(index)].get();
    currentTutorial->Start();
}

void TutorialPanel::OnUpdate() {
    // At most one step is passed per frame, and its Exit runs before the Start of the next, so two
    // steps do not use the panel at the same time.
    if (!currentTutorial || !currentTutorial->IsFinish()) return;
    currentTutorial->Exit();
    ++index;
    if (index < static_cast<int>(tutorials.size())) {
        StartCurrent();
    } else {
        OnFinish();
    }
}

void TutorialPanel::OnFinish() {
    // The last step exits a second time here; then the driver has nothing left to run, so
    // the finish callback runs once.
    BaseTutorial* last = currentTutorial;
    currentTutorial = nullptr;
    isPlaying = false;
    if (last) last->Exit();
    if (finishCb) finishCb();
}

void TutorialPanel::SetTopLayer() {
    engine::SceneObject* go = m_go.get();
    if (!go) return;
    // The cast wraps -1 to the largest index, which asks for the last place among the siblings.
    go->SetSiblingIndex(static_cast<std::size_t>(-1));
    SetCurrentSortLayer(kTopSortingOrder);
}

void TutorialPanel::SetRadius(int radius) {
    if (m_panel) m_panel->BGImg->material.SetInt(MaskHoleImage::kRadius, radius);
}

int TutorialPanel::holeRadius() const {
    return m_panel ? m_panel->BGImg->material.GetInt(MaskHoleImage::kRadius) : 0;
}

glm::vec3 TutorialPanel::holeCenter() const {
    return m_panel ? glm::vec3(m_panel->BGImg->material.GetVector(MaskHoleImage::kCenter))
                   : glm::vec3(0);
}

bool TutorialPanel::handShown() const {
    return m_panel && m_panel->HandGo->activeSelf();
}

void TutorialPanel::ShowInfoTxt(const std::string& text) {
    SetRadius(kDimAll);
    if (!m_panel) return;
    m_panel->TalkContainer->SetActive(true);
    m_panel->InfoTxt->SetText(text);
}

void TutorialPanel::SetMaskHoleTo(float x, float y, float z, bool showHand) {
    MoveHoleTo(x, y, z);
    // The radius is set back to 2000 first, so a call during a running animation starts the
    // closing again on the hook that is already there.
    SetRadius(kHoleStart);
    StartHoleAnim();
    if (m_panel) {
        m_panel->HandGo->SetActive(showHand);
        m_panel->TalkContainer->SetActive(false);
    }
}

void TutorialPanel::MoveHoleTo(float x, float y, float z) {
    if (!m_panel) return;
    m_panel->HandGo->transform().localPosition = {x, y, z};
    m_panel->BGImg->material.SetVector(MaskHoleImage::kCenter, glm::vec4(x, y, z, 0));
}

void TutorialPanel::StartHoleAnim() {
    // One hook at a time: a second would run OnHoleAnimFrame twice per frame and close the hole by
    // 200 instead of 100.
    if (holeAnimHooked_) return;
    if (SupportBehavior* driver = SupportBehavior::inst()) {
        driver->m_onUpdate.Add(engine::Bind(this, &TutorialPanel::OnHoleAnimFrame));
        holeAnimHooked_ = true;
    }
}

void TutorialPanel::OnHoleAnimFrame() {
    const int radius = holeRadius();
    // From 2000 down to 200 takes 18 frames of 100 each; the 19th finds 200 and takes the hook
    // off.
    if (radius > kHoleEnd) {
        SetRadius(radius - kHoleStep);
        return;
    }
    SetRadius(kHoleEnd);
    holeAnimHooked_ = false;
    if (SupportBehavior::Exists()) {
        SupportBehavior::inst()->m_onUpdate.Remove(
            engine::Bind(this, &TutorialPanel::OnHoleAnimFrame));
    }
}

void TutorialPanel::ShowMask(bool flag, bool showHand) {
    if (m_panel) m_panel->HandGo->SetActive(showHand && !flag);
    SetRadius(flag ? kDimAll : kDimNothing);
}

void TutorialPanel::AddTapContinueCb(engine::Action cb) {
    tapCbs_.push_back(std::move(cb));
}

void TutorialPanel::RemoveTapContinueCb(const engine::Action& cb) {
    // Removes each entry equal to cb, so a callback added twice is gone after one call.
    std::erase(tapCbs_, cb);
}

void TutorialPanel::OnTap() {
    // Loops over a copy because a callback may add or remove callbacks, which would invalidate
    // iterators into tapCbs_. One removed during the tap is still called for this tap.
    const auto callbacks = tapCbs_;
    for (const auto& cb : callbacks)
        if (cb) cb();
}

void TutorialPanel::SetPermeateTarget(engine::SceneObject* target) {
    if (m_panel) m_panel->EventPermeate_->SetTarget(target);
}

std::optional<glm::vec3> TutorialPanel::ProjectToPanel(const glm::vec3& world) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !m_panel) return std::nullopt;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // The hole's coordinates are the mask's local ones, centred on the screen.
    auto* rect = m_panel->BGImg->rectTransform();
    const glm::vec2 local = rect->ScreenToLocal({screen.x, screen.y});
    return glm::vec3(local, 0);
}

void TutorialPanel::Unhook() {
    // Without a driver there is no list left to remove the hooks from.
    if (!SupportBehavior::Exists()) return;
    SupportBehavior* driver = SupportBehavior::inst();
    if (holeAnimHooked_)
        driver->m_onUpdate.Remove(engine::Bind(this, &TutorialPanel::OnHoleAnimFrame));
    if (updateHooked_) driver->m_onUpdate.Remove(engine::Bind(this, &TutorialPanel::OnUpdate));
    holeAnimHooked_ = updateHooked_ = false;
}

void TutorialPanel::Close() {
    Unhook();
    Kestrel::UIObject::Close();
}
