// An image: a sprite (or plain colour) drawn simple, sliced (borders kept, middle stretched) or
// filled (a horizontal, vertical or radial share of it, for bars and gauges).
//
// Content type "Image": {"sprite", "color", "raycastTarget", "imageType": "Simple" | "Sliced" |
// "Filled", "fillMethod": "Horizontal" | "Vertical" | "Radial360", "fillOrigin" (0 left/bottom,
// 1 right/top; radial: 0 bottom, 1 right, 2 top, 3 left), "fillAmount", "fillClockwise",
// "preserveAspect", "pixelsPerUnitMultiplier"}.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Sliced borders are the sprite's pixels divided by this.
    float pixelsPerUnitMultiplier = 1.0f;

    // Null draws the plain colour.
    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    // The atlas sprite of that name; false (and no change) when there is none.
    bool SetSprite(const std::string& name);
    std::string spriteName() const { return sprite_ ? sprite_->name : std::string(); }

    void Populate(UiMesh& mesh) override;

    static void RegisterContentType();

private:
    void PopulateSliced(UiMesh& mesh, const UiRect& r);
    void PopulateFilled(UiMesh& mesh, const UiRect& r);
    const Sprite* sprite_ = nullptr;
};

}  // namespace engine
