// The tween section of the engine benchmark: live tweens and path followers in every frame.
#include "TweenBench.h"

#include <array>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/spline/PathFollower.h"
#include "engine/tween/Tween.h"

namespace {

// A colour target that lives as long as its object.
class Tint : public engine::Component, public engine::IColorTarget {
public:
    glm::vec4 GetColor() const override { return color; }
    void SetColor(const glm::vec4& rgba) override { color = rgba; }
    std::shared_ptr<bool> ColorTargetToken() const override { return AliveToken(); }
    glm::vec4 color{1.0f};
};

// Declared ahead because Start and Restart call each other through the completion callback.
void Restart(engine::SceneObject* o);

void Start(engine::SceneObject* o, int kind) {
    engine::Transform& t = o->transform();
    // Kinds 0 to 3 last 0.5, 0.6, 0.7 and 0.8, so their completions do not all fall in the same
    // frame.
    const float duration = 0.5f + 0.1f * float(kind);
    engine::TweenHandle h;
    switch (kind) {
        case 0:
            // The target is the mirrored position, so each run undoes the one before: (-20, 0,
            // -12) goes to (20, 0, 12) and back.
            h = engine::Tweens::LocalMove(t, t.localPosition * -1.0f, duration);
            break;
        case 1:
            // Picks the size it is not at: 1 grows to 1.5, and 1.5 shrinks to 1.
            h = engine::Tweens::Scale(t, glm::vec3(t.localScale.x > 1.0f ? 1.0f : 1.5f), duration)
                    .SetEase(engine::Ease::OutBack);
            break;
        case 2: {
            // Both points are taken from the position at the start of this run, so the object does
            // not return but ends each hop one unit further along x.
            const std::array<glm::vec3, 2> hop{t.position() + glm::vec3(0.5f, 1, 0),
                                               t.position() + glm::vec3(1, 0, 0)};
            h = engine::Tweens::Path(t, hop, duration);
            break;
        }
        default: {
            // Only objects of kind 3 carry a Tint, and this case relies on finding one.
            Tint* tint = o->GetComponent<Tint>();
            h = engine::Tweens::Fade(*tint, tint->color.a > 0.5f ? 0.0f : 1.0f, duration)
                    .SetUpdate(true);
            break;
        }
    }
    // The callback keeps a plain pointer, so the object must still exist when the tween completes.
    // Starting the next tween here keeps the load constant.
    h.OnComplete([o] { Restart(o); });
}

void Restart(engine::SceneObject* o) {
    // The kind is kept in the layer field: the benchmark objects have no other use for it.
    Start(o, o->layer);
}

}  // namespace

void SetUpTweenSection(int tweens) {
    engine::Tweens::Reserve(std::size_t(tweens) + 64);
    for (int i = 0; i < tweens; ++i) {
        engine::SceneObject* o = engine::SceneObject::Create("Tweened");
        // Rows of 40, one unit apart: object 0 stands at (-20, 0, -12), object 999 at (19, 0, 12).
        o->transform().localPosition = glm::vec3(float(i % 40) - 20.0f, 0, float(i / 40) - 12.0f);
        o->layer = i % 4;
        // Has to come before Start, which dereferences the Tint for this kind.
        if (o->layer == 3) o->AddComponent<Tint>();
        Start(o, o->layer);
    }
    engine::SceneObject* pathObject = engine::SceneObject::Create("Loop");
    auto* path = pathObject->AddComponent<engine::SplinePathComponent>();
    const std::array<glm::vec3, 4> points{glm::vec3(0, 0, 0), glm::vec3(10, 0, 5),
                                          glm::vec3(0, 0, 10), glm::vec3(-10, 0, 5)};
    path->SetLocalPoints(points);
    for (int i = 0; i < 10; ++i) {
        auto* follower = engine::SceneObject::Create("Car")->AddComponent<engine::PathFollower>();
        follower->speed = 1e-3f;
        follower->SetPath(path, float(i));
    }
}
