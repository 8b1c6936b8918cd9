/*
 * Looks up a key in the current language and puts the result on the Text or Image of the same
 * object. Enabling, a language change and each setter all lead to Open, which composes the string
 * afresh from the stored fields, so those fields are the only state to keep right.
 */
#include "game/ui/UILocalizationCom.h"

#include "Framework/Core/Mgr.h"
#include "Framework/Events/EvtDispatcher.h"
#include "Framework/Localization/LocalizationManager.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

std::string Localised(const std::string& key) {
    // Until the manager exists the key itself stands in for its translation.
    return Mgr::localizationMgr ? Mgr::localizationMgr->GetStr(key) : key;
}

// "\n" written as two characters in a table becomes a line break.
std::string BreakLines(std::string s) {
    for (std::size_t p = s.find("\\n"); p != std::string::npos; p = s.find("\\n", p + 1)) {
        s.replace(p, 2, "\n");
    }
    return s;
}

std::string FormatOne(const std::string& pattern, int value) {
    std::string out = pattern;
    const std::string v = std::to_string(value);
    // The search resumes after the inserted digits, and every "{0}" is replaced: "{0}/{0}" with 5
    // becomes "5/5".
    for (std::size_t p = out.find("{0}"); p != std::string::npos;
         p = out.find("{0}", p + v.size())) {
        out.replace(p, 3, v);
    }
    return out;
}

}  // namespace

void UILocalizationCom::Awake() {
    EvtDispatcher::AddListener(Events::ChangeLanguage,
                               engine::Bind(this, &UILocalizationCom::ChangeLanguage));
}

void UILocalizationCom::OnDestroy() {
    // The binding has to match the one made in Awake, or the dispatcher would keep a listener to a
    // destroyed component.
    EvtDispatcher::RemoveListener(Events::ChangeLanguage,
                                  engine::Bind(this, &UILocalizationCom::ChangeLanguage));
}

void UILocalizationCom::OnEnable() {
    Open();
}

void UILocalizationCom::ChangeLanguage(const EvtArgs&) {
    Open();
}

// A format takes precedence over addStrings. Otherwise the value is inserted before the entry at
// keyIndex: with {"a", "b"}, index 1 gives "a", value, "b", and index 2 or more puts the value
// last. A negative index shows the value alone.
std::string UILocalizationCom::ComposeText() const {
    const std::string value = Localised(key);
    std::string text;
    if (hasFormat) {
        text = FormatOne(value, format);
    } else if (keyIndex < 0) {
        text = value;
    } else {
        for (std::size_t i = 0; i < addStrings.size(); ++i) {
            if (int(i) == keyIndex) text += value;
            text += addStrings[i];
        }
        if (keyIndex >= int(addStrings.size())) text += value;
    }
    return BreakLines(text);
}

void UILocalizationCom::Open() {
    if (assetType == eUIImageType::Image) {
        // For an image the localised string names the sprite, so each language can have its own
        // picture.
        if (auto* image = GetComponent<engine::Image>()) image->SetSprite(Localised(key));
        return;
    }
    // Without a key the text already on the widget is left alone.
    if (key.empty()) return;
    if (auto* text = GetComponent<engine::Text>()) text->SetText(ComposeText());
}

void UILocalizationCom::SetKey(const std::string& k) {
    key = k;
    Open();
}

void UILocalizationCom::SetFormat(int mat, const std::string& k) {
    format = mat;
    // The flag marks the format as present, not the number, so 0 can be shown as well.
    hasFormat = true;
    key = k;
    Open();
}

void UILocalizationCom::SetTxt(const std::vector<std::string>& s, const std::string& k, int count) {
    key = k;
    addStrings = s;
    keyIndex = count;
    Open();
}

void UILocalizationCom::RegisterContentType() {
    engine::ComponentRegistry::Register<UILocalizationCom>(
        "UILocalizationCom",
        [](UILocalizationCom& c, const nlohmann::json& f, engine::ContentContext&) {
            const std::string type = f.value("assetType", std::string("Text"));
            if (type == "Text") {
                c.assetType = eUIImageType::Text;
            } else if (type == "Image") {
                c.assetType = eUIImageType::Image;
            } else {
                // A misspelt type stops the load instead of being taken as Text.
                throw std::runtime_error("unknown assetType \"" + type + "\"");
            }
            c.key = f.value("key", c.key);
            c.addStrings = f.value("addStrings", c.addStrings);
            c.keyIndex = f.value("keyIndex", c.keyIndex);
            c.hasFormat = f.value("hasFormat", c.hasFormat);
            c.format = f.value("format", c.format);
        });
}
