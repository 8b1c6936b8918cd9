// A component base that notes when the application quits.
#pragma once

#include "engine/core/Component.h"

class BaseBehavior : public engine::Component {
public:
    // True once the application has started to quit.
    static bool APP_QUIT;

protected:
    void Awake() override;
    void OnDestroy() override;
    // Called when the application quits; sets APP_QUIT.
    virtual void OnApplicationQuit();

private:
    void OnQuitNotice() { OnApplicationQuit(); }
};
