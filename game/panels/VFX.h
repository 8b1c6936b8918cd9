// The effect manager of a world scene: floating money texts and level-up effects, spawned from
// the effect pool on its own object and given back by the effects themselves.
#pragma once

#include <glm/vec3.hpp>
#include <string_view>

#include "Framework/Core/MonoSingleton.h"
#include "engine/core/Ref.h"
#include "engine/pool/SpawnPool.h"
#include "game/panels/VFXType.h"

class VFX : public MonoSingleton<VFX> {
public:
    // Seconds the money text takes to float up, and how high it goes (local units).
    static constexpr float kMoneyRiseSeconds = 1.5f;
    static constexpr float kMoneyRiseHeight = 3.0f;

    // The spawn pool on the manager's object; taken on first use (one is added, with a template
    // named after each VFXType but Default, when the scene gave none).
    static inline engine::Ref<engine::SpawnPool> pool;
    void OnInit() override;

    // Spawns a MoneyEffect at the world position `pos`; its child "Num" shows `money` after a
    // coin sign and floats up over kMoneyRiseSeconds, then is parked out of sight until the
    // effect returns itself. Nothing is shown when the float would pass under one of
    // the main HUD's buttons.
    void ShowMoneyEffect(std::string_view money, const glm::vec3& pos);
    // The pooled effect named like `type`, under `parent` (null: the scene root); null when the
    // pool has no such template.
    engine::Transform* GetResources(VFXType type, engine::Transform* parent = nullptr);
    // Returns the effect to the pool, under the manager's object.
    void RemoveResources(engine::Transform* effect);
};
