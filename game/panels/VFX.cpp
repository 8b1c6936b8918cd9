// The effect manager of a world scene.
#include "game/panels/VFX.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"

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

void VFX::ShowMoneyEffect(std::string_view money, const glm::vec3& pos) {
    engine::Transform* effect = GetResources(VFXType::MoneyEffect);
    if (!effect) return;
    effect->SetPosition(pos);
    engine::SceneObject* num = effect->sceneObject().Find("Num");
    if (!num) return;
    if (auto* text = num->GetComponent<engine::TextMesh>()) text->SetText(money);
    engine::Transform* numTransform = &num->transform();
    engine::Tweens::Kill(numTransform);
    numTransform->localPosition = glm::vec3(0.0f);
    engine::Tweens::LocalMoveAxis(*numTransform, 1, kMoneyRiseHeight, kMoneyRiseSeconds)
        .OnComplete([numTransform] { numTransform->localPosition = glm::vec3(0, 1000, 0); });
}
