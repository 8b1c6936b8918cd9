// The slot grid of stacked goods.
#include "game/floor/CreatObj.h"

#include "engine/content/ComponentRegistry.h"

glm::vec3 CreatObj::GetPos(int index) const {
    const int perLayer = XNum * ZNum;
    if (perLayer <= 0 || index < 0) return glm::vec3(0.0f);
    return {XOffset * float((index % perLayer) / ZNum), YOffset * float(index / perLayer),
            ZOffset * float(index % ZNum)};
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
        });
}
