/*
 * Places a waypoint from its transform and scatters stops in a square around it; content can set
 * MaxRandomValue, from which Awake derives the half-side RandomPosition uses.
 */
#include "game/floor/Point.h"

#include <algorithm>

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "game/util/RandomUtils.h"

void Point::Awake() {
    // A MaxRandomValue of 0.2 is raised to 0.5, while 2 stays 2.
    RandomValue = std::max(MaxRandomValue, 0.5f);
}

glm::vec3 Point::Position() const {
    return transform().position();
}

glm::vec3 Point::RandomPosition() const {
    glm::vec3 p = Position();
    p.x += RandomUtils::Range(-RandomValue, RandomValue);
    p.z += RandomUtils::Range(-RandomValue, RandomValue);
    return p;
}

void Point::RegisterContentType() {
    engine::ComponentRegistry::Register<Point>(
        "Point", [](Point& c, const nlohmann::json& f, engine::ContentContext&) {
            c.MaxRandomValue = f.value("MaxRandomValue", c.MaxRandomValue);
            c.IsShowIcon = f.value("IsShowIcon", c.IsShowIcon);
        });
}
