/*
 * Works out how many screen pixels one canvas unit covers, either as a fixed factor or from the
 * ratio of the screen to the reference resolution. The content reader fills the fields that
 * ScaleFor reads and rejects unknown mode names.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/UiContent.h"

namespace engine {

float CanvasScaler::ScaleFor(const glm::vec2& screen) const {
    if (uiScaleMode == UiScaleMode::ConstantPixelSize) return scaleFactor;
    // Guards the divisions below against a zero or negative reference size.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    // Blending in log space keeps a screen twice as wide and half as tall at scale 1 for 0.5.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    // The logarithm keeps order, so the smaller log is the smaller ratio. With a 720 by 1280
    // reference, a 1920 by 1080 screen has ratios of about 2.67 and 0.84, and the scale is 0.84.
    if (screenMatchMode == ScreenMatchMode::Expand) return std::exp2(std::min(logWidth, logHeight));
    const float m = glm::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // At 1440 by 1280 against 720 by 1280 the logs are 1 and 0, so a match of 0.5 gives 2 to the
    // power 0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * m);
}

void CanvasScaler::RegisterContentType() {
    ComponentRegistry::Register<CanvasScaler>(
        "CanvasScaler", [](CanvasScaler& s, const nlohmann::json& f, ContentContext&) {
            const std::string mode = f.value("uiScaleMode", std::string("ScaleWithScreenSize"));
            if (mode == "ConstantPixelSize") {
                s.uiScaleMode = UiScaleMode::ConstantPixelSize;
            } else if (mode == "ScaleWithScreenSize") {
                s.uiScaleMode = UiScaleMode::ScaleWithScreenSize;
            } else {
                throw std::runtime_error("unknown uiScaleMode \"" + mode + "\"");
            }
            const std::string match = f.value("screenMatchMode", std::string("MatchWidthOrHeight"));
            if (match == "Expand") {
                s.screenMatchMode = ScreenMatchMode::Expand;
            } else if (match == "MatchWidthOrHeight") {
                s.screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
            } else {
                throw std::runtime_error("unknown screenMatchMode \"" + match + "\"");
            }
            s.referenceResolution = ui::ReadVec2(f, "referenceResolution", s.referenceResolution);
            s.matchWidthOrHeight = f.value("matchWidthOrHeight", s.matchWidthOrHeight);
            s.scaleFactor = f.value("scaleFactor", s.scaleFactor);
            s.referencePixelsPerUnit = f.value("referencePixelsPerUnit", s.referencePixelsPerUnit);
        });
}

}  // namespace engine
