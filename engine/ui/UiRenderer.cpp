#include "engine/ui/UiRenderer.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTraversal.h"

namespace engine {

void UiRenderer::Build(UiMesh& mesh) {
    mesh.Clear();
    UiTraversal::Walk([&](const UiVisit& v) {
        if (v.alpha <= 0.0f) return;
        const glm::vec4 original = v.graphic->color;
        mesh.SetPlacement(v.graphic->transform().LocalToWorld(), v.sortingOrder, v.clip);
        // Canvas groups fade by scaling the alpha the graphic draws with.
        if (v.alpha < 1.0f) v.graphic->color.a *= v.alpha;
        v.graphic->Populate(mesh);
        v.graphic->color = original;
    });
    mesh.Flatten();
}

}  // namespace engine
