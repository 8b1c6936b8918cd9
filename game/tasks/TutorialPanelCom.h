// The tutorial panel's view: the widgets below the panel root, found by their fixed paths.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class MaskHoleImage;
class EventPermeate;

class TutorialPanelCom : public engine::Component {
public:
    // Resolves the widgets; throws naming the path of one that is missing.
    void Bind();

    MaskHoleImage* BGImg = nullptr;                // "BGImg"
    engine::Text* InfoTxt = nullptr;               // "TalkContainer/InfoTxt"
    engine::SceneObject* TalkContainer = nullptr;  // "TalkContainer"
    engine::Button* TapToContinueBtn = nullptr;    // the button on "BGImg"
    engine::SceneObject* HandGo = nullptr;         // "Hand"
    EventPermeate* EventPermeate_ = nullptr;       // on "BGImg"

    static void RegisterContentType();
};
