// One node of the badge tree, addressed by its slash-separated path.
#pragma once

#include <string>

#include "game/ui/IRedPointNodeReciever.h"

struct RedPointNode {
    IRedPointNodeReciever* reciever = nullptr;
    std::string parentPath;
    std::string path;
    eRedPointType type = eRedPointType::None;
    // True when the node's own badge is lit, not only one of its descendants'.
    bool isSelf = false;

    // Sets the kind shown and tells the widget, if one is attached.
    void SetType(eRedPointType newType) {
        type = newType;
        if (reciever) reciever->SetRed(newType);
    }
};
