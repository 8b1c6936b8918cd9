// The machine panel's view: its widgets by child path below the panel root.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Toggle;
class ToggleGroup;
}  // namespace engine

class MachinePanelCom : public engine::Component {
public:
    // Resolves every widget; throws naming the panel and a missing path.
    void Bind();

    engine::Image* RootImg = nullptr;              // "Root"
    engine::RectTransform* TopRootTra = nullptr;   // "Root/TopRoot"
    engine::RectTransform* DataRootTra = nullptr;  // "Root/DataRoot"
    engine::RectTransform* DIYRootTra = nullptr;   // "Root/DIYRoot"
    engine::Button* CloseBtn = nullptr;            // "Root/TopRoot/Close"
    engine::Button* EnterBtn = nullptr;            // "Root/DIYRoot/Enter"
    engine::ToggleGroup* BtnListTggp = nullptr;    // "Root/TopRoot/BtnList"
    engine::RectTransform* DataItemTra = nullptr;  // "Root/DataRoot/DataItem"
    engine::Toggle* TitleItemTge = nullptr;        // "Root/TopRoot/BtnList/TitleItem"

    static constexpr const char* kTemplateFile = "UI/machinepanel.json";
    static constexpr const char* kDataItemPath = "Root/DataRoot/DataItem";
    static constexpr const char* kTitleItemPath = "Root/TopRoot/BtnList/TitleItem";

    static void RegisterContentType();
};
