/*
 * Drives two kinds of progress bar, one by resizing its foreground and one by setting an image's
 * fill amount. For the sized bar, SetProgress stores a target and starts the colour flash, and
 * Update moves the foreground's length towards it until currentProgress equals the target exactly.
 * Measure has to record the full size before the first resize, because all lengths are shares of
 * it.
 */
#include "game/ui/UIProgressBarCom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/content/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
constexpr float kFlashSeconds = 0.7f;
// A share of the full size, not a length: on a bar 200 long the last 10 units are jumped.
constexpr float kSnapBelow = 0.05f;

// The value as "0.00" formats it, read back.
float RoundTwoDecimals(float v) {
    char text[32];
    // Brings 0.456 to 0.46, so changes too small for two decimals neither move the bar nor make it
    // flash.
    std::snprintf(text, sizeof text, "%.2f", v);
    return std::strtof(text, nullptr);
}
}  // namespace

void UIProgressBarCom::Awake() {
    if (auto* image = fg.get()) origColor = image->color;
    // Goes 70% of the way to white in each channel: 0.2 becomes 0.2 + 0.8 * 0.7 = 0.76.
    tweenColor = origColor + (glm::vec4(1) - origColor) * 0.7f;
}

bool UIProgressBarCom::Vertical() const {
    return directionType == eProgressDirection::Vertical_TopToBottom ||
           directionType == eProgressDirection::Vertical_BottomToTop;
}

void UIProgressBarCom::Measure() {
    // Runs once, from Start or from an earlier SetProgress. A second run could take an already
    // shortened foreground for the full size.
    if (measured_) return;
    measured_ = true;
    auto* image = fg.get();
    if (!image) return;
    auto* rect = image->rectTransform();
    if (!rect) return;
    // Zero means not configured, and each dimension is filled in separately, so a width given in
    // the content survives a missing height.
    if (fgWidth == 0 || fgHeight == 0) {
        const glm::vec2 size = rect->size();
        if (fgWidth == 0) fgWidth = size.x;
        if (fgHeight == 0) fgHeight = size.y;
    }
    // The pivot goes to the edge the bar grows from, so that edge stays in place while the length
    // changes.
    switch (directionType) {
        case eProgressDirection::Horizontal_LeftToRight:
            rect->pivot = {0, 0.5f};
            break;
        case eProgressDirection::Horizontal_RightToLeft:
            rect->pivot = {1, 0.5f};
            break;
        case eProgressDirection::Vertical_TopToBottom:
            rect->pivot = {0.5f, 1};
            break;
        case eProgressDirection::Vertical_BottomToTop:
            rect->pivot = {0.5f, 0};
            break;
    }
}

void UIProgressBarCom::Start() {
    Measure();
}

float UIProgressBarCom::FullSize() const {
    return Vertical() ? fgHeight : fgWidth;
}

float UIProgressBarCom::Length() const {
    auto* image = fg.get();
    auto* rect = image ? image->rectTransform() : nullptr;
    if (!rect) return 0;
    return Vertical() ? rect->size().y : rect->size().x;
}

void UIProgressBarCom::SetLength(float length) {
    auto* image = fg.get();
    auto* rect = image ? image->rectTransform() : nullptr;
    if (rect) rect->SetSizeWithCurrentAnchors(Vertical() ? 1 : 0, length);
    const float full = FullSize();
    // Progress is derived from the length, 50 of 200 giving 0.25; a full size of zero yields 0
    // instead of a division by zero.
    currentProgress = full > 0 ? length / full : 0;
}

void UIProgressBarCom::SetProgress(float v, eProgressBarAnimType type, const std::string& numStr) {
    // Needed here too, since a caller may set progress before Start has run.
    Measure();
    animType = type;
    if (auto* number = numberTxt.get()) {
        number->SetText(numStr);
        number->sceneObject().SetActive(!numStr.empty());
    }
    targetProgress = std::clamp(RoundTwoDecimals(v), 0.0f, 1.0f);
    // Compared before the immediate branch below updates currentProgress; after it the two would
    // be equal and no flash would start.
    if (targetProgress != currentProgress) {
        if (auto* image = fg.get()) {
            // Ends a fade still running from an earlier change, so that two tweens do not write
            // the same colour.
            engine::Tweens::Kill(static_cast<const engine::IColorTarget*>(image));
            image->color = tweenColor;
            engine::Tweens::Color(*image, origColor, kFlashSeconds);
        }
    }
    if (type == eProgressBarAnimType::Immediately) {
        SetLength(FullSize() * targetProgress);
        // Set exactly, because the division in SetLength can round to a neighbouring value and
        // Update compares for equality.
        currentProgress = targetProgress;
    }
}

void UIProgressBarCom::Update() {
    if (currentProgress == targetProgress) return;
    const float full = FullSize();
    const float targetLength = full * targetProgress;
    // Smooth steps cover a fraction of what remains and would only creep towards the target, so
    // the last stretch is jumped.
    if (std::fabs(currentProgress - targetProgress) < kSnapBelow) {
        SetLength(targetLength);
        currentProgress = targetProgress;
        return;
    }
    const float length = Length();
    if (animType == eProgressBarAnimType::Anim && smooth != 0) {
        // Here smooth is a length per Update, limited to what is left: at 94 of 100 with smooth 10
        // the step is 6, so the bar cannot overshoot.
        const float step = std::min(smooth, std::fabs(targetLength - length));
        SetLength(length + (targetLength > length ? step : -step));
    } else if (animType == eProgressBarAnimType::Smooth) {
        // Here smooth is the fraction of the gap closed per Update: from 0 towards 50 with 0.2 the
        // lengths run 10, 18, 24.4. Zero means jump straight there.
        SetLength(smooth == 0 ? targetLength : length + (targetLength - length) * smooth);
        if (smooth == 0) currentProgress = targetProgress;
    }
}

void UIProgressFillBarCom::Awake() {
    img = sceneObject().GetComponent<engine::Image>();
}

void UIProgressFillBarCom::SetProgress(float v) {
    // Takes effect at once, without rounding or animation, and does nothing when the object has no
    // Image.
    if (img) img->fillAmount = std::clamp(v, 0.0f, 1.0f);
}

namespace {
template <class T>
T* Widget(engine::ContentContext& ctx, const nlohmann::json& f, const char* key, bool required) {
    // Names the source and the key, so a template that lacks the foreground can be found from the
    // message.
    if (required && !f.contains(key)) {
        throw std::runtime_error(ctx.source() + ": UIProgressBarCom needs \"" + key + "\"");
    }
    return ctx.FieldComponent<T>(f, key, "such widget");
}

eProgressDirection ParseDirection(const std::string& name, const std::string& source) {
    if (name == "Horizontal_LeftToRight") return eProgressDirection::Horizontal_LeftToRight;
    if (name == "Horizontal_RightToLeft") return eProgressDirection::Horizontal_RightToLeft;
    if (name == "Vertical_TopToBottom") return eProgressDirection::Vertical_TopToBottom;
    if (name == "Vertical_BottomToTop") return eProgressDirection::Vertical_BottomToTop;
    // Names must match exactly; an unknown one stops the load instead of falling back to
    // left-to-right.
    throw std::runtime_error(source + ": UIProgressBarCom direction \"" + name + "\" is unknown");
}
}  // namespace

void UIProgressBarCom::RegisterContentType() {
    engine::ComponentRegistry::Register<UIProgressBarCom>(
        "UIProgressBarCom",
        [](UIProgressBarCom& c, const nlohmann::json& f, engine::ContentContext& ctx) {
            c.fg = Widget<engine::Image>(ctx, f, "fg", true);
            c.bg = Widget<engine::Image>(ctx, f, "bg", false);
            c.numberTxt = Widget<engine::Text>(ctx, f, "numberTxt", false);
            c.smooth = f.value("smooth", c.smooth);
            c.fgWidth = f.value("fgWidth", c.fgWidth);
            c.fgHeight = f.value("fgHeight", c.fgHeight);
            if (f.contains("direction"))
                c.directionType =
                    ParseDirection(f.at("direction").get<std::string>(), ctx.source());
            // The colours are taken after the fields: Awake ran before the widgets were known.
            c.origColor = c.fg->color;
            // Same mix as in Awake; the two must stay equal for the flash to look alike however
            // the bar was created.
            c.tweenColor = c.origColor + (glm::vec4(1) - c.origColor) * 0.7f;
        });
}

void UIProgressFillBarCom::RegisterContentType() {
    engine::ComponentRegistry::Register<UIProgressFillBarCom>("UIProgressFillBarCom");
}
