// The waiting panel: a dimmed background and a turning loading image with a text.
#pragma once

#include "Framework/UI/UIObject.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Kestrel {

class WaitingPanelCom : public engine::Component {
public:
    engine::Image* BGImg = nullptr;       // "BGImg"
    engine::Image* LoadingImg = nullptr;  // "Root/Middle/WaitGo/LoadingImg"
    engine::Text* InfoTxt = nullptr;      // "Root/Middle/WaitGo/Info/InfoTxt"

protected:
    void Awake() override;
    // The loading image turns on real time, so it turns while the game is paused.
    void Update() override;
};

class WaitingPanel : public UIObject {
public:
    void Init() override;

    WaitingPanelCom* m_panel = nullptr;
};

}  // namespace Kestrel
