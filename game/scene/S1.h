// The scene root of the first world.
#pragma once

#include "game/scene/BaseGameScene.h"

class S1 : public BaseGameScene {
public:
    void Init() override { BaseGameScene::Init(); }
};
