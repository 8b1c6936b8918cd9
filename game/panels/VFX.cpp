// The effect manager of a world scene.
#include "game/panels/VFX.h"

#include <string>

#include "Framework/Core/Mgr.h"
#include "Framework/UI/UIManager.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "game/panels/MainPanel.h"

void VFX::OnInit() {
    engine::SpawnPool* own = GetComponent<engine::SpawnPool>();
    if (!own) {
        own = sceneObject().AddComponent<engine::SpawnPool>();
        for (VFXType type : {VFXType::MoneyEffect, VFXType::machine01LvUp, VFXType::machine02LvUp,
                             VFXType::machine03LvUp}) {
            own->AddTemplate(std::string(VFXTypeName(type)));
        }
    }
    pool = own;
}

engine::Transform* VFX::GetResources(VFXType type, engine::Transform* parent) {
    if (!pool) OnInit();
    static thread_local std::string name;
    name.assign(VFXTypeName(type));
    engine::SceneObject* effect = pool->Spawn(name, parent ? &parent->sceneObject() : nullptr);
    return effect ? &effect->transform() : nullptr;
}

void VFX::RemoveResources(engine::Transform* effect) {
    if (!pool) OnInit();
    if (!effect || !pool->Despawn(&effect->sceneObject())) {
        engine::Log::Error("VFX: " + (effect ? effect->sceneObject().name() : std::string("null")) +
                           " was not taken from the effect pool");
    }
}

namespace {

// The coin before the amount: a gold disc with a rim in the text's colour and outline, drawn
// with the other floor texts in their one call.
constexpr std::string_view kCoinSign = "\u25C9 ";

// Pixels around a pay-out's centre that its text and coin cover on a phone-sized screen.
constexpr glm::vec2 kMoneyHalfBox{70.0f, 24.0f};

// True when the pay-out rising from `pos` would pass under one of the HUD's buttons.
bool UnderHudButtons(const glm::vec3& pos) {
    const engine::Camera* camera = engine::Camera::main();
    MainPanel* hud = Mgr::uiMgr ? Mgr::uiMgr->Get<MainPanel>() : nullptr;
    if (!camera || !hud) return false;
    for (const float rise : {0.0f, VFX::kMoneyRiseHeight * 0.5f, VFX::kMoneyRiseHeight}) {
        const glm::vec3 at = camera->WorldToScreenPoint(pos + glm::vec3(0, rise, 0));
        if (at.z > 0 && hud->CoversScreenBox({at.x, at.y}, kMoneyHalfBox)) return true;
    }
    return false;
}

}  // namespace

void VFX::ShowMoneyEffect(std::string_view money, const glm::vec3& pos) {
    // A pay-out under the HUD's buttons would only clutter them; the coins are paid anyway.
    if (UnderHudButtons(pos)) return;
    engine::Transform* effect = GetResources(VFXType::MoneyEffect);
    if (!effect) return;
    effect->SetPosition(pos);
    engine::SceneObject* num = effect->sceneObject().Find("Num");
    if (!num) return;
    if (auto* text = num->GetComponent<engine::TextMesh>()) {
        // Kept between pay-outs, so a busy floor formats its texts without allocating.
        static thread_local std::string shown;
        shown.assign(kCoinSign);
        shown.append(money);
        text->SetText(shown);
    }
    engine::Transform* numTransform = &num->transform();
    engine::Tweens::Kill(numTransform);
    numTransform->localPosition = glm::vec3(0.0f);
    engine::Tweens::LocalMoveAxis(*numTransform, 1, kMoneyRiseHeight, kMoneyRiseSeconds)
        .OnComplete([numTransform] { numTransform->localPosition = glm::vec3(0, 1000, 0); });
}
