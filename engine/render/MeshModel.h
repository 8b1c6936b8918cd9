// Puts a mesh recipe on its object: the body's mesh on the object's own MeshRenderer, and every
// further part on a child object of the part's name (made unless it exists), placed as the recipe
// says, so animation clips can move "Press" or "Body/Lid" by path. All parts share one lit,
// vertex-coloured material, so equal models draw together.
//
// A soft blob shadow can lie under it instead of (or besides) the projected one: a child
// "BlobShadow" with a flat "BallShadow" quad of the given diameter. Blob shadows of every model
// draw together in one call.
//
// Content type "MeshModel": {"model": recipe name, "castShadow": bool (default true),
// "blobShadow": diameter, "tint": [r, g, b, a]}.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class MeshModel : public Component {
public:
    // Builds the renderers of `recipe`; throws std::runtime_error for a missing or bad recipe.
    void Build(const std::string& recipe, bool castShadow, const glm::vec4& tint = glm::vec4(1));
    // Adds the blob shadow child (see above); 0 or less adds none.
    void AddBlobShadow(float diameter);
    const std::string& model() const { return model_; }

    static void RegisterContentType();

private:
    std::string model_;
};

}  // namespace engine
