// The manager panel's view: its widgets by their child paths under the panel root. The worker
// page is child 0 of "Root/DataRoot" and the plot page child 1; the captions under
// "Root/TopRoot/Infos" follow the same order.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

class RedPointCom;

class WorkerPanelCom : public engine::Component {
public:
    // The template file and its two hidden rows, which the panel copies once per row.
    static constexpr const char* kTemplateFile = "UI/workerpanel.json";
    static constexpr const char* kWorkerItemPath = "Root/DataRoot/WorkerData/WorkerDataItem";
    static constexpr const char* kAreaItemPath = "Root/DataRoot/AreaData/AreaRoot/AreaItem";

    engine::Image* RootImg = nullptr;                    // "Root"
    engine::RectTransform* TopRootTra = nullptr;         // "Root/TopRoot"
    engine::RectTransform* DataRootTra = nullptr;        // "Root/DataRoot"
    engine::Button* CloseBtn = nullptr;                  // "Root/TopRoot/Close"
    engine::ToggleGroup* BtnListTggp = nullptr;          // "Root/TopRoot/BtnList"
    engine::RectTransform* InfosTra = nullptr;           // "Root/TopRoot/Infos"
    engine::Text* WorkerInfoTxt = nullptr;               // "Root/TopRoot/Infos/WorkerInfo"
    engine::Text* AreaInfoTxt = nullptr;                 // "Root/TopRoot/Infos/AreaInfo"
    engine::RectTransform* WorkerDataTra = nullptr;      // "Root/DataRoot/WorkerData"
    engine::RectTransform* AreaDataTra = nullptr;        // "Root/DataRoot/AreaData"
    engine::Image* WorkerTitleImg = nullptr;             // "Root/TopRoot/BtnList/WorkerTitle"
    engine::Toggle* WorkerTitleTog = nullptr;            // the worker tab's toggle
    engine::Image* AreaTitleImg = nullptr;               // "Root/TopRoot/BtnList/AreaTitle"
    engine::Toggle* AreaTitleTog = nullptr;              // the plot tab's toggle
    engine::RectTransform* WorkerDataItemTra = nullptr;  // ".../WorkerData/WorkerDataItem"
    engine::Text* NameTxt = nullptr;                     // "Root/DataRoot/AreaData/Name"
    engine::RectTransform* AreaRootTra = nullptr;        // "Root/DataRoot/AreaData/AreaRoot"
    engine::Image* WorkerTitle_SelectImg = nullptr;      // ".../WorkerTitle/WorkerTitle_Select"
    engine::Image* AreaTitle_SelectImg = nullptr;        // ".../AreaTitle/AreaTitle_Select"
    engine::RectTransform* AreaItemTra = nullptr;        // ".../AreaRoot/AreaItem"
    // The tabs' badges: something on the page can be bought.
    RedPointCom* WorkerBadge = nullptr;  // on "Root/TopRoot/BtnList/WorkerTitle"
    RedPointCom* AreaBadge = nullptr;    // on "Root/TopRoot/BtnList/AreaTitle"

    static void RegisterContentType();

protected:
    // Resolves every widget; throws naming the panel and a missing path.
    void Awake() override;
};
