/*
 * Gathers the Point components of the object's direct children into a route and hands it out as
 * positions. The list is built in Start, so both getters return nothing before that and miss
 * children added later. Positions are asked of the points on each call, so moved points need no
 * rebuild.
 */
#include "game/floor/Line.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/content/JsonVector.h"
#include "engine/core/SceneObject.h"
#include "game/floor/Point.h"

void Line::Start() {
    m_Points.clear();
    for (const auto& child : sceneObject().children()) {
        if (auto* point = child->GetComponent<Point>()) m_Points.push_back(point);
    }
}

std::vector<glm::vec3> Line::GetLinePoints() const {
    std::vector<glm::vec3> out;
    out.reserve(m_Points.size());
    for (const Point* p : m_Points) out.push_back(p->Position());
    return out;
}

std::vector<glm::vec3> Line::GetLineRandomPoints() const {
    std::vector<glm::vec3> out;
    out.reserve(m_Points.size());
    for (const Point* p : m_Points) out.push_back(p->RandomPosition());
    return out;
}

void Line::RegisterContentType() {
    engine::ComponentRegistry::Register<Line>(
        "Line", [](Line& c, const nlohmann::json& f, engine::ContentContext&) {
            c.m_Color = engine::JsonVector::Field<4>(f, "m_Color", c.m_Color);
        });
}
