// Easing curves for tweens, evaluated through tweeny's easing functions.
#pragma once

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuart,
    OutQuart,
    InSine,
    OutSine,
    InBack,
    OutBack,
};

// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for linear progress `t` in [0, 1]; 0 gives 0 and 1 gives 1 (Back eases leave
// [0, 1] in between).
float Evaluate(Ease ease, float t);

}  // namespace engine
