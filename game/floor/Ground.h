// A patch of stepped ground: an outline at a height, with higher patches inside it, answering
// the ground height under a point (for drop shadows).
#pragma once

#include <glm/vec3.hpp>
#include <vector>

class Ground {
public:
    std::vector<glm::vec3> points;
    float groundY = 0;
    // Kept sorted by groundY, lowest first.
    std::vector<Ground> childrens;

    Ground(std::vector<glm::vec3> outline, float height)
        : points(std::move(outline)), groundY(height) {}
    // Adds a patch inside this one.
    void Add(Ground child);
    // Whether `p` lies inside the outline (horizontal plane).
    bool IsInArea(const glm::vec3& p) const;
    // The height of the highest child patch containing `p`, else this patch's height.
    float GetYByPos(const glm::vec3& p) const;
};
