// The loading screen shown during a scene change: a background, a progress bar and the
// version text, opened and closed through the UI manager.
#pragma once

#include "Framework/UI/UIObject.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class LoadingPanelCom : public engine::Component {
public:
    engine::Image* BackGround = nullptr;  // "BackGround"
    engine::Image* Pro = nullptr;         // "Pro"
    engine::Text* Load = nullptr;         // "Load"
    engine::Text* Text = nullptr;         // "Text", the version
    engine::Image* Value = nullptr;       // "Pro/Value", filled to the progress

protected:
    void Awake() override;
};

class LoadingPanel : public Kestrel::UIObject {
public:
    // Takes the view; the version text reads "V " and the application's version.
    void Init() override;
    // Fill of the progress bar, 0 to 1.
    void SetProgress(float t);

    LoadingPanelCom* m_panel = nullptr;

    // The scene change's front: open the panel through the UI manager, pass progress to it,
    // close it. Without a UI manager only the progress is kept.
    static void Open();
    static void ReportProgress(float t);
    static void CloseOpen();
    static bool IsOpen();
    // The last progress reported.
    static float progress();
    static void Reset();
};
