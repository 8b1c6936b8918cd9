// Moves its rectangle 75 units down once, on its first frame, when the screen has a cutout at
// the top. Content type "IOSShapedScreenFitCom".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class IOSShapedScreenFitCom : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    bool isInited = false;

protected:
    void Start() override { rectTransform = GetComponent<engine::RectTransform>(); }
    void Update() override;
};
