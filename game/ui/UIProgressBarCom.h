// A sized progress bar: its foreground's width (or height) is the share of the full size, moved
// there smoothly, at a fixed speed or at once, with a short flash towards white on a change.
//
// To place one: {"type": "UIProgressBarCom", "fields": {"fg": "<path of an Image>", "bg":
// "<path of an Image>", "numberTxt": "<path of a Text>" (optional), "direction":
// "Horizontal_LeftToRight", "smooth": 0.2}}; code calls SetProgress(0.5,
// eProgressBarAnimType::Smooth, "5/10").
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

enum class eProgressDirection {
    Horizontal_LeftToRight = 0,
    Horizontal_RightToLeft = 1,
    Vertical_TopToBottom = 2,
    Vertical_BottomToTop = 3
};
enum class eProgressBarAnimType { Smooth = 0, Anim = 1, Immediately = 2 };

class UIProgressBarCom : public engine::Component {
public:
    // Shows numStr in the number text (hidden when empty) and aims at v rounded to two decimals
    // and clamped to 0..1; Immediately sets the length at once.
    void SetProgress(float v, eProgressBarAnimType type, const std::string& numStr);

    float smooth = 0;
    engine::Ref<engine::Image> fg;
    engine::Ref<engine::Image> bg;
    float fgHeight = 0;
    float fgWidth = 0;
    float targetProgress = 0;
    float currentProgress = 0;
    glm::vec4 tweenColor{1};
    glm::vec4 origColor{1};
    engine::Ref<engine::Text> numberTxt;
    eProgressDirection directionType = eProgressDirection::Horizontal_LeftToRight;
    eProgressBarAnimType animType = eProgressBarAnimType::Smooth;

    static void RegisterContentType();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool Vertical() const;
    float FullSize() const;
    float Length() const;
    void SetLength(float length);
    void Measure();
    bool measured_ = false;
};

// A bar drawn by its own image's fill amount.
class UIProgressFillBarCom : public engine::Component {
public:
    void SetProgress(float v);
    engine::Image* img = nullptr;

    static void RegisterContentType();

protected:
    void Awake() override;
};
