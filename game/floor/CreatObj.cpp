// The slot grid of stacked goods.
#include "game/floor/CreatObj.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

// Turns a running index into a slot position, and can also lay out marker objects in the same
// order. GetPos fills z first, then x, then a new layer; YNum doesn't limit it, so higher indices
// keep stacking upwards.
glm::vec3 CreatObj::GetPos(int index) const {
    const int perLayer = XNum * ZNum;
    if (perLayer <= 0 || index < 0) return glm::vec3(0.0f);
    // With XNum 2 and ZNum 3 a layer holds 6, so index 10 gives column (10 % 6) / 3 = 1, layer 1
    // and z step 10 % 3 = 1.
    const int column = (index % perLayer) / ZNum;
    const int layer = index / perLayer;
    return {XOffset * float(column), YOffset * float(layer), ZOffset * float(index % ZNum)};
}

void CreatObj::Clean() {
    // The destroys take effect at the end of the frame, so the child list is not changed while it
    // is walked.
    for (const auto& child : sceneObject().children()) engine::Destroy(child.get());
}

void CreatObj::Creat() {
    if (obj.empty()) {
        engine::Log::Error("obj == null");
        return;
    }
    Clean();
    int number = 0;
    for (int y = 0; y < YNum; ++y) {
        for (int x = 0; x < XNum; ++x) {
            for (int z = 0; z < ZNum; ++z) {
                engine::SceneObject* slot = engine::ContentLoader::Instantiate(obj, &sceneObject());
                slot->SetName(slot->name() + std::to_string(++number));
                // The loops run in GetPos order, so the slot numbered n stands at GetPos(n - 1).
                slot->transform().localPosition = {XOffset * float(x), YOffset * float(y),
                                                   ZOffset * float(z)};
                slot->transform().SetLocalEulerAngles({0.0f, EulerAngles, 0.0f});
            }
        }
    }
}

void CreatObj::RegisterContentType() {
    engine::ComponentRegistry::Register<CreatObj>(
        "CreatObj", [](CreatObj& c, const nlohmann::json& f, engine::ContentContext&) {
            c.XNum = f.value("XNum", c.XNum);
            c.ZNum = f.value("ZNum", c.ZNum);
            c.YNum = f.value("YNum", c.YNum);
            c.XOffset = f.value("XOffset", c.XOffset);
            c.ZOffset = f.value("ZOffset", c.ZOffset);
            c.YOffset = f.value("YOffset", c.YOffset);
            c.EulerAngles = f.value("EulerAngles", c.EulerAngles);
            c.obj = f.value("obj", c.obj);
        });
}
