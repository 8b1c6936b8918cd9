// What one scene change loads: the scene names and the assets the scenes need.
#pragma once

#include <string>
#include <vector>

namespace Kestrel {

struct SceneData {
    // The first scene replaces everything loaded; the others are added to it, in order.
    std::vector<std::string> sceneNames;
    std::vector<std::string> requireTemplates;
    std::vector<std::string> requireAudios;
    std::vector<std::string> requireUIs;
};

}  // namespace Kestrel
