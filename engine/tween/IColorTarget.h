// Something a colour or fade tween can colour: renderers and UI graphics implement it.
#pragma once

#include <glm/glm.hpp>
#include <memory>

namespace engine {

class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    // RGBA, each 0 to 1.
    virtual glm::vec4 GetColor() const = 0;
    virtual void SetColor(const glm::vec4& rgba) = 0;
    // A token that reads false once the target is gone, so running tweens drop it (a component
    // returns its AliveToken()); null means the target outlives its tweens.
    virtual std::shared_ptr<bool> ColorTargetToken() const { return nullptr; }
};

}  // namespace engine
