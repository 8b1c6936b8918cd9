// Open and close effects a panel may be registered with in UIConfig.
#pragma once

namespace Kestrel {

enum class eUIEffect {
    TweenAlphaIn = 0,
    TweenHorizontalIn = 1,
    TweenVerticalIn = 2,
    TweenScaleIn = 3,
    TweenAlphaOut = 4,
    TweenHorizontalOut = 5,
    TweenVecticalOut = 6,  // the name as the configuration writes it
    TweenScaleOut = 7,
};

}  // namespace Kestrel
