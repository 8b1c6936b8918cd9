// A patch of stepped ground.
#include "game/floor/Ground.h"

#include <algorithm>

#include "game/util/SceneObjectExtension.h"

void Ground::Add(Ground child) {
    childrens.push_back(std::move(child));
    // GetYByPos depends on this ascending order, so add patches through here.
    std::stable_sort(childrens.begin(), childrens.end(),
                     [](const Ground& a, const Ground& b) { return a.groundY < b.groundY; });
}

bool Ground::IsInArea(const glm::vec3& p) const {
    return SceneObjectExtension::IsInArea(points, p);
}

float Ground::GetYByPos(const glm::vec3& p) const {
    // Walks from the highest patch down: if patches at 1 and 2 both contain `p`, the answer is 2.
    // Nested patches are not searched.
    for (auto it = childrens.rbegin(); it != childrens.rend(); ++it) {
        if (it->IsInArea(p)) return it->groundY;
    }
    return groundY;
}
