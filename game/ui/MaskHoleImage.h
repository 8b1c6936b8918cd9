// The tutorial's dimming mask: a graphic that covers its rectangle in its colour except for a
// circle, both read from its material: "_Center" (the hole centre in the graphic's local
// coordinates) and "_Silder" (the radius; 0 dims everything, 6000 dims nothing).
//
// Content type "MaskHoleImage": the Graphic fields ({"color", "raycastTarget"}).
#pragma once

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

class MaskHoleImage : public engine::Graphic {
public:
    static constexpr const char* kCenter = "_Center";
    static constexpr const char* kRadius = "_Silder";

    MaskHoleImage();
    engine::Material material;

    void Populate(engine::UiMesh& mesh) override;
    // Touches inside the hole go through to what lies below.
    bool HitsLocalPoint(const glm::vec2& local) const override;

    static void RegisterContentType();
};
