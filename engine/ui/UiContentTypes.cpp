/*
 * Hands the UI component types to the content system in a single call. Types such as Toggle bring
 * their own RegisterContentType, which pairs a type name with a function that reads the fields.
 */
#include "engine/ui/UiContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiCamera.h"

namespace engine {

// A new UI component type needs a line here, or its own registration elsewhere, before content can
// name it.
void RegisterUiContentTypes() {
    RectTransform::RegisterContentType();
    Canvas::RegisterContentType();
    CanvasScaler::RegisterContentType();
    CanvasGroup::RegisterContentType();
    GraphicRaycaster::RegisterContentType();
    UiCamera::RegisterContentType();
    SafeAreaFitter::RegisterContentType();
    Image::RegisterContentType();
    RawImage::RegisterContentType();
    Text::RegisterContentType();
    Mask::RegisterContentType();
    Button::RegisterContentType();
    Toggle::RegisterContentType();
    ToggleGroup::RegisterContentType();
    Slider::RegisterContentType();
    ScrollRect::RegisterContentType();
    // EventTrigger is registered by name alone, with no field reader passed.
    ComponentRegistry::Register<EventTrigger>("EventTrigger");
}

}  // namespace engine
