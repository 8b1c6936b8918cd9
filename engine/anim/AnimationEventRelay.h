// Receives the named clip events of the animator on its object and hands them to a host.
#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace engine {

// Whatever reacts to clip events by name (a machine's work cycle, a worker's tapping).
class IAnimationEventHost {
public:
    virtual ~IAnimationEventHost() = default;
    virtual void OnAnimationEvent(std::string_view eventName) = 0;
};

class AnimationEventRelay : public Component {
public:
    // Not owned; the host must outlive the relay or be cleared with SetHost(nullptr).
    void SetHost(IAnimationEventHost* host) { host_ = host; }
    IAnimationEventHost* host() const { return host_; }

    // Called by the animator when the clip passes an event; events without a host are dropped.
    virtual void Relay(std::string_view eventName) {
        if (host_) host_->OnAnimationEvent(eventName);
    }

private:
    IAnimationEventHost* host_ = nullptr;
};

}  // namespace engine
