// On a panel template's full-screen background (a direct child of the template root): its button
// closes the panel, through the panel's own CloseBtnCB.
#pragma once

#include "engine/core/Component.h"

namespace Kestrel {

class CloseBackGround : public engine::Component {
public:
    // Asks the UI manager for the panel whose object is this object's parent and runs its
    // CloseBtnCB; does nothing when no open panel owns it.
    void Close();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace Kestrel
