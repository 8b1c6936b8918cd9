// Every kind of floor actor can be seen: with the camera framed on one instance, the screen box
// its renderers project to differs from the same view with that instance's renderers switched
// off. And no view the touch camera allows shows the sky through the ground. Drawn offscreen
// through OpenGL from the scene's own camera, turned as in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/TouchCameraController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshStore.h"
#include "game/floor/BaseWorld.h"
#include "game/floor/CarryWorker.h"
#include "game/floor/Forklift.h"
#include "game/floor/OrderCar.h"
#include "game/floor/ProductionArea.h"
#include "game/floor/RepairWorker.h"
#include "game/floor/RotaryBelt.h"
#include "game/floor/RubberArea.h"
#include "game/floor/Shelf.h"
#include "game/floor/SoleProduction.h"
#include "game/floor/SpiralWorker.h"
#include "game/floor/TreeObj.h"
#include "game/floor/Truck.h"
#include "game/floor/Warehouse.h"
#include "tests/game/floor/FloorFixture.h"
#include "tests/game/floor/OffscreenFrame.h"

namespace {

using floor_test::Frame;
using floor_test::kFrameH;
using floor_test::kFrameW;
using Find = std::function<engine::SceneObject*(StandaloneFloor&)>;

template <class T>
T* First(const std::function<bool(T&)>& pick = [](T&) { return true; }) {
    for (T* t : engine::World::Get().FindObjectsOfType<T>()) {
        if (pick(*t)) return t;
    }
    return nullptr;
}

// An idle tree of an unlocked plot put into `state` (2: regrowing, in its first look): one of
// the row nearest the camera, so no other tree stands in front of it.
engine::SceneObject* TreeIn(StandaloneFloor& floor, int state) {
    TreeObj* tree = nullptr;
    for (TreeObj* t : engine::World::Get().FindObjectsOfType<TreeObj>()) {
        if (t->IsWork || t->CurrentState != 0) continue;
        if (!tree || t->transform().position().z > tree->transform().position().z) tree = t;
    }
    if (!tree) return nullptr;
    tree->Init(floor.model(), tree->AreaID, tree->Index, state);
    return &tree->sceneObject();
}

// A tree worker on the job (within a minute of play): its working figure with the tree it works
// on.
template <class Worker>
engine::SceneObject* WorkingFigure(StandaloneFloor& floor) {
    for (double played = 0; played < 60; played += 0.5) {
        if (Worker* w = First<Worker>([](Worker& t) { return t.WorkObj->activeInHierarchy(); })) {
            return w->WorkObj;
        }
        floor.Run(0.5);
    }
    return nullptr;
}

struct LookCase {
    const char* kind;
    const char* fixture;  // a record under tests/fixtures/saves, or "" for a new game
    double seconds;       // of play before the look
    Find find;            // the instance to look at
    float distance;       // from the camera to it along the camera's view
};

std::ostream& operator<<(std::ostream& os, const LookCase& c) {
    return os << c.kind;
}

const std::vector<LookCase> kCases = {
    {"SoleMachineBody", "", 0.5,
     [](StandaloneFloor&) -> engine::SceneObject* {
         auto* s = First<SoleProduction>([](SoleProduction& a) { return a.IsUnlock(); });
         return s ? s->Models : nullptr;
     },
     14},
    {"LockedMachine", "", 0.5,
     [](StandaloneFloor&) -> engine::SceneObject* {
         auto* s = First<SoleProduction>([](SoleProduction& a) { return !a.IsUnlock(); });
         return s ? s->LockObj : nullptr;
     },
     14},
    {"Shelf", "", 0.5,
     [](StandaloneFloor&) -> engine::SceneObject* {
         auto* s = First<Shelf>();
         return s ? &s->sceneObject() : nullptr;
     },
     12},
    {"Warehouse", "", 0.5,
     [](StandaloneFloor&) -> engine::SceneObject* {
         auto* w = First<Warehouse>();
         return w ? &w->sceneObject() : nullptr;
     },
     16},
    {"LockedPlot", "", 0.5,
     [](StandaloneFloor&) -> engine::SceneObject* {
         auto* p = First<ProductionArea>([](ProductionArea& a) { return !a.IsUnlock(); });
         return p ? p->sceneObject().Find("Lock") : nullptr;
     },
     30},
    {"GrassPlot", "", 0.5,
     [](StandaloneFloor&) -> engine::SceneObject* {
         auto* p = First<ProductionArea>([](ProductionArea& a) { return a.IsUnlock(); });
         return p ? p->sceneObject().Find("Unlock/Visual") : nullptr;
     },
     30},
    {"TreeIntact", "", 0.5, [](StandaloneFloor& f) { return TreeIn(f, 0); }, 12},
    {"TreeTapped", "", 0.5, [](StandaloneFloor& f) { return TreeIn(f, 1); }, 12},
    {"TreeRegrowingSapling", "", 0.5, [](StandaloneFloor& f) { return TreeIn(f, 2); }, 8},
    {"TreeRegrowingYoung", "", 0.5,
     [](StandaloneFloor& f) -> engine::SceneObject* {
         engine::SceneObject* tree = TreeIn(f, 2);
         f.Run(4.0);  // past the sapling's 3 s
         return tree;
     },
     10},
    {"SpiralWorkerAtWork", "", 1.0, WorkingFigure<SpiralWorker>, 12},
    {"RepairWorkerAtWork", "", 0.5, WorkingFigure<RepairWorker>, 12},
    {"RepairWorkerWaiting", "", 0.5,
     [](StandaloneFloor&) -> engine::SceneObject* {
         auto* w = First<RepairWorker>();
         return w ? w->PersonObj : nullptr;
     },
     10},
    {"Carrier", "", 0.5,
     [](StandaloneFloor&) -> engine::SceneObject* {
         auto* c = First<CarryWorker>();
         return c ? c->PersonObj : nullptr;
     },
     10},
    {"RubberStore", "", 0.5,
     [](StandaloneFloor&) -> engine::SceneObject* {
         auto* s = First<RubberArea>();
         return s ? &s->sceneObject() : nullptr;
     },
     10},
    {"Truck", "", 0.5,
     [](StandaloneFloor&) -> engine::SceneObject* {
         auto* t = First<Truck>();
         return t ? &t->sceneObject() : nullptr;
     },
     14},
    {"RotaryBelt", "", 0.5,
     [](StandaloneFloor&) -> engine::SceneObject* {
         auto* b = First<RotaryBelt>();
         return b ? &b->sceneObject() : nullptr;
     },
     30},
    {"OrderCar", "", 0.5,
     [](StandaloneFloor&) -> engine::SceneObject* {
         auto* c = First<OrderCar>();
         return c ? &c->sceneObject() : nullptr;
     },
     14},
    {"Forklift", "", 0.5,
     [](StandaloneFloor&) -> engine::SceneObject* {
         auto* f = First<Forklift>();
         return f ? &f->sceneObject() : nullptr;
     },
     12},
    {"GoodsOnAShelf", "floor-full.json", 0.5,
     [](StandaloneFloor&) -> engine::SceneObject* {
         auto* s = First<Shelf>([](Shelf& h) { return !h.Resources.empty(); });
         return s ? &s->Resources.front()->sceneObject() : nullptr;
     },
     6},
};

// The renderers drawing `object` and its children.
std::vector<engine::MeshRenderer*> RenderersOf(engine::SceneObject& object) {
    std::vector<engine::MeshRenderer*> out;
    for (engine::MeshRenderer* r : engine::MeshRenderer::Enabled()) {
        for (engine::SceneObject* o = &r->sceneObject(); o; o = o->parent()) {
            if (o == &object) {
                out.push_back(r);
                break;
            }
        }
    }
    return out;
}

struct ScreenBox {
    glm::ivec2 min{kFrameW, kFrameH}, max{-1, -1};
    bool empty() const { return min.x > max.x || min.y > max.y; }
    int area() const { return empty() ? 0 : (max.x - min.x + 1) * (max.y - min.y + 1); }
};

// The on-screen box of the renderers' meshes, as the main camera projects their bounds.
ScreenBox ProjectedBox(const std::vector<engine::MeshRenderer*>& renderers) {
    ScreenBox box;
    for (engine::MeshRenderer* r : renderers) {
        const engine::MeshData* mesh = engine::MeshStore::Get().Data(r->mesh);
        if (!mesh) continue;
        const glm::vec3 lo = mesh->BoundsMin(), hi = mesh->BoundsMax();
        const glm::mat4 toWorld = r->transform().LocalToWorld();
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 local(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y,
                                  corner & 4 ? hi.z : lo.z);
            const glm::ivec2 p =
                floor_test::OffscreenView::Pixel(glm::vec3(toWorld * glm::vec4(local, 1)));
            box.min = glm::min(box.min, p);
            box.max = glm::max(box.max, p);
        }
    }
    box.min = glm::max(box.min, glm::ivec2(0));
    box.max = glm::min(box.max, glm::ivec2(kFrameW - 1, kFrameH - 1));
    return box;
}

// Puts the camera, turned as in play, `distance` back from `object` along its view.
void FrameOn(engine::SceneObject& object, float distance) {
    engine::Transform& camera = engine::Camera::main()->transform();
    camera.SetPosition(object.transform().position() - camera.forward() * distance);
}

class FloorLookTest : public floor_test::FloorFixture,
                      public ::testing::WithParamInterface<LookCase> {
protected:
    static void SetUpTestSuite() { view = std::make_unique<floor_test::OffscreenView>(); }
    static void TearDownTestSuite() { view.reset(); }
    static inline std::unique_ptr<floor_test::OffscreenView> view;
};

TEST_P(FloorLookTest, TheActorChangesTheScreenWhereItIsDrawn) {
    const LookCase& c = GetParam();
    StandaloneFloor& floor = *c.fixture ? Start(c.fixture) : StartFresh();
    floor.Run(c.seconds);
    engine::SceneObject* object = c.find(floor);
    ASSERT_NE(object, nullptr) << "no " << c.kind << " on the floor";
    FrameOn(*object, c.distance);

    const std::vector<engine::MeshRenderer*> renderers = RenderersOf(*object);
    ASSERT_FALSE(renderers.empty()) << c.kind << " has nothing to draw it";
    const ScreenBox box = ProjectedBox(renderers);
    ASSERT_GT(box.area(), 100) << c.kind << " projects to almost nothing on screen";

    const Frame with = view->Draw();
    for (engine::MeshRenderer* r : renderers) r->SetEnabled(false);
    const Frame without = view->Draw();
    for (engine::MeshRenderer* r : renderers) r->SetEnabled(true);

    int changed = 0;
    for (int y = box.min.y; y <= box.max.y; ++y) {
        for (int x = box.min.x; x <= box.max.x; ++x) {
            const glm::ivec3 d = glm::abs(with.at({x, y}) - without.at({x, y}));
            changed += d.r + d.g + d.b > 40;
        }
    }
    // A tenth of its box: a thin belt or a figure covers less than its box, but never so little.
    EXPECT_GT(changed, box.area() / 10)
        << c.kind << ": " << changed << " of " << box.area() << " pixels in its box changed";
}

// The camera at the corners of the ground it may look at, zoomed in and out: the background (sky)
// colour shows nowhere, so the ground and the land around the floor fill every such view.
TEST_F(FloorLookTest, NoViewInsideTheCameraBoundsShowsTheSky) {
    StartFresh().Run(0.5);
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto* touch = camera->sceneObject().GetComponent<engine::TouchCameraController>();
    ASSERT_NE(touch, nullptr);
    const glm::ivec3 sky(glm::vec3(camera->backgroundColor) * 255.0f + 0.5f);
    for (float height : {touch->minHeight, touch->maxHeight}) {
        touch->SetHeight(height);
        const auto [lo, hi] = touch->BoundsAt(height);
        for (glm::vec2 corner : {lo, hi, glm::vec2(lo.x, hi.y), glm::vec2(hi.x, lo.y)}) {
            camera->transform().SetPosition(touch->PositionFor({corner.x, 0, corner.y}));
            const Frame frame = view->Draw();
            int skyPixels = 0;
            for (int y = 0; y < kFrameH; y += 4) {
                for (int x = 0; x < kFrameW; x += 4) {
                    const glm::ivec3 d = glm::abs(frame.at({x, y}) - sky);
                    skyPixels += d.r + d.g + d.b <= 6;
                }
            }
            EXPECT_EQ(skyPixels, 0)
                << "at height " << height << ", centre (" << corner.x << ", " << corner.y << ")";
        }
    }
}

std::string KindName(const ::testing::TestParamInfo<LookCase>& c) {
    return c.param.kind;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, FloorLookTest, ::testing::ValuesIn(kCases), KindName);

}  // namespace
