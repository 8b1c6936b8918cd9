/*
 * Turns each visited graphic into geometry and feeds the result to the scene renderer's screen
 * list. One function-local State holds the installed mesh, so the callback and lastFrame share a
 * buffer. A caller of Build may pass another mesh and leave that one alone.
 */
#include "engine/ui/UiRenderer.h"

#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTraversal.h"

namespace engine {

namespace {
struct State {
    UiMesh mesh;
    bool installed = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void UiRenderer::Build(UiMesh& mesh) {
    mesh.Clear();
    UiTraversal::Walk([&](const UiVisit& v) {
        if (v.alpha <= 0.0f) return;
        const glm::vec4 original = v.graphic->color;
        mesh.SetPlacement(v.graphic->transform().LocalToWorld(), v.sortingOrder, v.clip);
        // Canvas groups fade by scaling the alpha the graphic draws with.
        if (v.alpha < 1.0f) v.graphic->color.a *= v.alpha;
        v.graphic->Populate(mesh);
        // The fade is multiplied in afresh on every build, so a color left at 0.5 would fall to
        // 0.25 on the next one.
        v.graphic->color = original;
    });
}

void UiRenderer::Install() {
    if (S().installed) return;
    S().installed = true;
    SceneRenderer::AddScreenSource([](ScreenDrawList& list) {
        Build(S().mesh);
        S().mesh.AppendTo(list, float(Screen::height()));
    });
}

const UiMesh& UiRenderer::lastFrame() {
    return S().mesh;
}

}  // namespace engine
