// Layered clocks with their own scales.
#include "Framework/Time/TimeScaleStatic.h"

#include <algorithm>

#include "engine/core/Time.h"

bool TimeScaleStatic::isGamePause = false;

namespace {
// Caps what the getters return, not the clocks: a 0.05 s game delta reads as 0.03, while gameTime
// still grows by 0.05.
constexpr float kMaxDelta = 0.03f;
}

float TimeScaleStatic::GetGameTimeDeltaTime() const {
    return std::min(gameDeltaTime, kMaxDelta);
}

float TimeScaleStatic::GetEnemyTimeDeltaTime() const {
    return std::min(enemyDeltaTime, kMaxDelta);
}

void TimeScaleStatic::SetGameTimeScale(float v) {
    lastGameTimeScale = gameTimeScale;
    gameTimeScale = v;
    engine::Time::SetTimeScale(v);
    // The pause flag follows the scale, so setting 0 directly pauses just as PauseGame does.
    isGamePause = v == 0;
}

void TimeScaleStatic::SetAppTimeScale(float v) {
    lastAppTimeScale = appTimeScale;
    appTimeScale = v;
}

void TimeScaleStatic::SetEnemyTimeScale(float v) {
    lastEnemyTimeScale = enemyTimeScale;
    enemyTimeScale = v;
    engine::Time::SetTimeScale(v);
}

void TimeScaleStatic::PauseGame() {
    inst()->SetGameTimeScale(0);
}

void TimeScaleStatic::ResumeGame() {
    inst()->SetGameTimeScale(1);
}

void TimeScaleStatic::Update() {
    // Real time, because the engine's own scale follows the game scale and would otherwise count
    // twice.
    const float real = engine::Time::unscaledDeltaTime();
    appDeltaTime = real * appTimeScale;
    // The scales multiply down the chain: 0.02 s real at scales 1, 0.5, 0.5 gives 0.02, 0.01,
    // 0.005.
    gameDeltaTime = appDeltaTime * gameTimeScale;
    enemyDeltaTime = gameDeltaTime * enemyTimeScale;
    appTime += appDeltaTime;
    gameTime += gameDeltaTime;
    enemyTime += enemyDeltaTime;
}
