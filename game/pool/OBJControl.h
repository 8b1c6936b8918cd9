// Switches a list of objects on or off together with this component.
//
// Content type "OBJControl": {"Objs": ["path/to/object", ...], "IsSame": true}.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class OBJControl : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> Objs;
    // true: the objects are active while this component is enabled; false: the other way round.
    bool IsSame = true;

    static void RegisterContentType();

protected:
    void OnEnable() override { SetAll(IsSame); }
    void OnDisable() override { SetAll(!IsSame); }

private:
    void SetAll(bool active);
};
