// Base of everything the UI draws: a coloured shape over its RectTransform that may catch
// touches.
//
// Fields read from content by every graphic type: "color", "raycastTarget".
#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/tween/IColorTarget.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;

class Graphic : public Component, public IColorTarget {
public:
    glm::vec4 color{1.0f};
    // Touches on the graphic reach the event system; off for pure decoration.
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }
    Canvas* canvas() const;

    // Appends the graphic's quads in its local space (the mesh's placement is already set).
    virtual void Populate(UiMesh& mesh) = 0;
    // True when a touch at the local point counts as on the graphic (default: inside the
    // rectangle).
    virtual bool HitsLocalPoint(const glm::vec2& local) const;

    glm::vec4 GetColor() const override { return color; }
    void SetColor(const glm::vec4& rgba) override { color = rgba; }
    std::shared_ptr<bool> ColorTargetToken() const override { return AliveToken(); }

    // Reads "color" and "raycastTarget".
    static void ReadGraphicFields(Graphic& g, const nlohmann::json& f);
};

}  // namespace engine
