// A text (or image) that shows the localised string of its key and follows language changes.
//
// Content type "UILocalizationCom": {"assetType": "Text" | "Image", "key", "addStrings": [...],
// "keyIndex", "hasFormat", "format"}.
#pragma once

#include <string>
#include <vector>

#include "Framework/Events/EvtArg.h"
#include "engine/core/Component.h"
#include "game/ui/eUIImageType.h"

class UILocalizationCom : public engine::Component {
public:
    eUIImageType assetType = eUIImageType::Text;
    std::string key;
    std::vector<std::string> addStrings;
    int keyIndex = -1;
    bool hasFormat = false;
    int format = 0;

    void SetKey(const std::string& k);
    void SetFormat(int mat, const std::string& k);
    void SetTxt(const std::vector<std::string>& s, const std::string& k, int count);
    // Shows the localised text (or sprite) now.
    void Open();

    // What Open would show for a text: the composed, localised string.
    std::string ComposeText() const;

    static void RegisterContentType();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ChangeLanguage(const EvtArgs&);
};
