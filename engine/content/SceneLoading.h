// Asynchronous scene loads, advanced by the frame loop over a few frames.
#pragma once

#include <memory>
#include <string>

namespace engine {

// Progress of one load: 0 when asked, 0.5 once the file is read, done (progress 1) once the
// scene's objects exist. A failed load stays not done and carries its error.
struct SceneLoadOperation {
    std::string sceneName;
    bool additive = false;
    float progress = 0;
    bool isDone = false;
    std::string error;
};

class SceneLoading {
public:
    // Starts loading assets/Scenes/<name>.json: replacing every loaded scene (but the persistent
    // one), or added to them. Throws std::runtime_error naming the scene if there is no such file.
    // The file is read in the next frame and the scene built in the frame after.
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                              bool additive);
    // Loads at once (tests, tools).
    static void LoadScene(const std::string& name, bool additive);
    static void Reset();
};

}  // namespace engine
