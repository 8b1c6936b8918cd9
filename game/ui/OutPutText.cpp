/*
 * SetText stores the full text, blanks the shown one and indexes the rich-text spans; FixedUpdate
 * then shows a longer prefix at each gap until shown and full text match. FinishTxt only fills the
 * shown text, and that same comparison ends the reveal.
 */
#include "game/ui/OutPutText.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/Utf8.h"

void OutPutText::Awake() {
    // A text written in the template types itself out.
    if (!text().empty()) SetText(text());
}

void OutPutText::SetText(const std::string& value) {
    isFinishTxtAnim = false;
    // Kept as code points, so index counts characters and a prefix never ends inside a UTF-8
    // sequence.
    fullText = engine::DecodeUtf8(value);
    index = 0;
    Show(U"");
    BuildSpans();
}

void OutPutText::Show(const std::u32string& shown) {
    // The base version is named because the override here would start the reveal over.
    engine::Text::SetText(engine::EncodeUtf8(shown));
}

void OutPutText::BuildSpans() {
    dic.clear();
    static const std::pair<std::u32string, std::u32string> kTags[] = {
        {U"<color", U"</color>"}, {U"<b", U"</b>"}, {U"<i", U"</i>"}, {U"<size", U"</size>"}};
    // Each tag kind is searched on its own, so nested spans of other kinds get entries too, which
    // the jump over the outer span passes by. A tag with no closing one gets no entry and types
    // out character by character.
    for (const auto& [open, close] : kTags) {
        std::size_t pos = 0;
        while (true) {
            const std::size_t start = fullText.find(open, pos);
            if (start == std::u32string::npos) break;
            const std::size_t gt = fullText.find(U'>', start + open.size());
            if (gt == std::u32string::npos) break;
            const std::size_t end = fullText.find(close, gt + 1);
            if (end == std::u32string::npos) break;
            const std::size_t stop = end + close.size();
            dic.emplace(int(start), fullText.substr(start, stop - start));
            pos = stop;
        }
    }
}

void OutPutText::FixedUpdate() {
    const std::u32string shown = engine::DecodeUtf8(text());
    if (fullText.empty() || shown == fullText) {
        isFinishTxtAnim = true;
        return;
    }
    const float now = float(engine::Time::time());
    if (now - lastUpdateTime <= updateGap) return;
    lastUpdateTime = now;
    // With one letter, an 8-character span and one more letter, the steps show 0, 9 and 10
    // characters.
    if (const auto it = dic.find(index); it != dic.end()) index += int(it->second.size());
    Show(fullText.substr(0, std::min<std::size_t>(std::size_t(index), fullText.size())));
    index += 1;
}

void OutPutText::FinishTxt() {
    Show(fullText);
}

void OutPutText::RegisterContentType() {
    engine::ComponentRegistry::Register<OutPutText>(
        "OutPutText", [](OutPutText& t, const nlohmann::json& f, engine::ContentContext& ctx) {
            engine::ComponentRegistry::Read("Text", t, f, ctx);
            // The Text reader's SetText has started the reveal of the template's text.
            t.updateGap = f.value("updateGap", t.updateGap);
        });
}
