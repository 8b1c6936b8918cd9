// What panels and game code ask of the UI manager beyond the typed Add, Get and Close.
#pragma once

#include <string>

#include "engine/core/SceneObject.h"

namespace engine {
class UiCamera;
}

namespace Kestrel {

class UIObject;

class IUIManager {
public:
    virtual ~IUIManager() = default;
    // Instantiates the template `name` under the UI root on the "UI" layer / on `layer`.
    virtual engine::SceneObject* Add(const std::string& name) = 0;
    virtual engine::SceneObject* Add(const std::string& name, int layer) = 0;
    // The first open panel whose scene object is `go`, or null.
    virtual UIObject* Get(engine::SceneObject* go) = 0;
    virtual void AddMask(UIObject* uiObj) = 0;
    virtual void CloseMask(UIObject* uiObj) = 0;
    // Closes every open panel, newest first, not forced (system panels are hidden).
    virtual void ClearAll() = 0;
    virtual engine::UiCamera* GetUICam() = 0;
    virtual engine::SceneObject* GetUIRoot() = 0;
};

}  // namespace Kestrel
