// A bar that grows towards a maximum while its texture scrolls.
//
// To place one: {"type": "AnimatedProgressbar", "fields": {"bar": "<path of a RawImage>",
// "isNeedSelfInit": true, "CurFillAmount": 0, "MaxAmount": 1, "Addspeed": 0.01,
// "UVspeed": 0.005}}; or call Init(...) from code. FillAmount sets the share at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RawImage;
}

class AnimatedProgressbar : public engine::Component {
public:
    // Stores the five values and starts the bar.
    void Init(float curFillAmount, float maxAmount, bool set, float addSpeed, float uvSpeed);
    // Once: remembers the texture width, applies CurFillAmount and, unless isSet, starts
    // growing by Addspeed per frame while CurFillAmount is below MaxAmount.
    void InitBar();
    float FillAmount() const { return CurFillAmount; }
    // Clamped to 0..1: the bar's horizontal scale and the share of the texture shown.
    void SetFillAmount(float value);

    bool isNeedSelfInit = false;
    bool isSet = false;
    float MaxAmount = 1;
    float Addspeed = 0;
    float UVspeed = 0;
    float CurFillAmount = 0;
    engine::Ref<engine::RawImage> m_barUI;
    float m_initUvRectWidth = 1;
    bool m_isInit = false;

    static void RegisterContentType();

protected:
    void Awake() override;
    void Update() override;

private:
    bool growing_ = false;
};

// A template companion that hands its values to a bar when it is created.
class AnimatedProgressExample : public engine::Component {
public:
    engine::Ref<AnimatedProgressbar> m_progressbarUI;
    bool isSet = false;
    float MaxAmount = 1;
    float Addspeed = 0;
    float UVspeed = 0;
    float CurFillAmount = 0;

    static void RegisterContentType();

protected:
    void Start() override;
};
