// Three layered clocks (application, game, enemy) with their own scales, counted in real time.
#pragma once

#include "Framework/Core/MonoSingleton.h"

class TimeScaleStatic : public MonoSingleton<TimeScaleStatic> {
public:
    float GetAppTime() const { return appTime; }
    float GetGameTime() const { return gameTime; }
    float GetEnemyTime() const { return enemyTime; }
    float GetAppTimeDeltaTime() const { return appDeltaTime; }
    // This frame's delta, but at most 0.03 s.
    float GetGameTimeDeltaTime() const;
    float GetEnemyTimeDeltaTime() const;
    float GetGameTimeScale() const { return gameTimeScale; }
    float GetAppTimeScale() const { return appTimeScale; }
    float GetEnemyTimeScale() const { return enemyTimeScale; }

    // Also sets the engine's global time scale; 0 pauses the game.
    void SetGameTimeScale(float v);
    // Leaves the global time scale alone.
    void SetAppTimeScale(float v);
    // Also sets the engine's global time scale.
    void SetEnemyTimeScale(float v);

    static bool IsGamePause() { return isGamePause; }
    static void PauseGame();
    static void ResumeGame();

    float lastGameTimeScale = 0, lastAppTimeScale = 0, lastEnemyTimeScale = 0;
    float gameTimeScale = 1, appTimeScale = 1, enemyTimeScale = 1;
    float appTime = 0, gameTime = 0, enemyTime = 0;
    float appDeltaTime = 0, gameDeltaTime = 0, enemyDeltaTime = 0;
    static bool isGamePause;

protected:
    // Advances the clocks by the frame's real delta times their scales.
    void Update() override;
};
