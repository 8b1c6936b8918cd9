// The game's one-call scene change behind the loading panel.
#pragma once

#include <functional>
#include <string>

class SceneStatic {
public:
    // Opens the loading panel and loads sceneName through the registry's scene manager, keeping
    // the panel up at least 2 s of game time. When loading ends, cb runs and the panel closes
    // after it. A scene that cannot be loaded stops the run through engine::Application::Fail.
    static void ChangeTo(const std::string& sceneName, std::function<void()> cb);

    // The minimum time the loading panel stays up, in game seconds.
    static constexpr float MIN_LOADING_SEC = 2.0f;
};
