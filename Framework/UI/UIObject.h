// The base of every panel: a plain object paired with the scene object made from its template.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Kestrel {

class UIObject {
public:
    virtual ~UIObject() = default;

    // The sorting order the manager gives the panel; -1 means "assign one".
    virtual int GetCurrentSortLayer() { return currentSortLayer; }
    // Called once the template is instantiated and m_go is set; panels take their view here.
    virtual void Init() {}
    // A system panel closed without force is hidden instead of destroyed: its object is
    // deactivated, so it neither draws nor takes taps. Show (a later Add) activates it again.
    virtual void Hide();
    virtual void Show();
    // False while the panel is hidden.
    bool IsShown() const;
    // What the panel's close button (or background) does; panels close themselves here.
    virtual void CloseBtnCB() {}
    // Runs onDestroy, then destroys the panel's scene object.
    virtual void Close();

    // Stores `l` and sets the sorting order of the canvas on m_go, if any.
    void SetCurrentSortLayer(int l);

    engine::Ref<engine::SceneObject> m_go;
    bool isSystemUI = false;
    bool neediOSScreenFix = false;
    std::function<void()> onDestroy;
    int forceDepth = -1;
    int currentSortLayer = -1;
};

}  // namespace Kestrel
