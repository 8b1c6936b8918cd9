// A typewriter text: writing `text` starts revealing it one character per updateGap game
// seconds on the fixed step; a rich-text span (<color>, <b>, <i>, <size> up to its closing tag)
// appears whole when the reveal reaches it.
//
// Content type "OutPutText": the "Text" fields plus "updateGap". A text set in the template
// types itself out.
#pragma once

#include <map>
#include <string>

#include "engine/ui/Text.h"

class OutPutText : public engine::Text {
public:
    std::u32string fullText;
    int index = 0;
    float lastUpdateTime = 0;
    float updateGap = 0.1f;
    // Character index -> the span that starts there, tags included.
    std::map<int, std::u32string> dic;
    bool isFinishTxtAnim = false;

    // Starts a new reveal of `text`; text() reads what is shown so far.
    void SetText(const std::string& text) override;
    // Shows the whole text at once; the next step marks the reveal finished.
    void FinishTxt();

    static void RegisterContentType();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void BuildSpans();
    void Show(const std::u32string& shown);
};
