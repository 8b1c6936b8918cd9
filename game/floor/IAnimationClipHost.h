// Whatever a work clip drives: its start, production step and end.
#pragma once

class IAnimationClipHost {
public:
    virtual ~IAnimationClipHost() = default;
    virtual void OnAnimationStart() = 0;
    virtual void OnAnimationStep() = 0;
    virtual void OnAnimationStop() = 0;
};
