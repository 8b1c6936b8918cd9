// Text layout: wrapping inside the box, best fit shrinking to fit, rich-text tags taken out, and
// every glyph found for the scripts of the shipped languages.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Text.h"

using namespace uitest;

namespace {

// Tests text layout through the numbers UpdateLayout reports: line count, size used, extents,
// whether the text fits and how many glyphs are missing. Each test puts a Text on a rectangle of
// known size from the shared UI fixture, sets its text and options, then asks for the layout
// directly, with no frame run. Changing an option and asking again shows what that option does.
TEST_F(UiTest, LongTextWrapsAndBestFitShrinksItIntoTheBox) {
    RectTransform* r = Rect("T", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 80}, {0, 0});
    auto* t = r->sceneObject().AddComponent<Text>();
    t->SetText("A long text wraps inside its box and shrinks to fit when it has to.");
    t->fontSize = 40;
    const Text::Layout& plain = t->UpdateLayout();
    EXPECT_GT(plain.lineCount, 1);
    EXPECT_FALSE(plain.fits);
    t->bestFit = true;
    t->minSize = 8;
    t->maxSize = 40;
    const Text::Layout& fitted = t->UpdateLayout();
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.sizeUsed, 40);
    // Half a unit of slack over the box's 80 allows for rounding in the measured extents.
    EXPECT_LE(fitted.height, 80.5f);
    EXPECT_LE(fitted.width, 300.5f);
}

TEST_F(UiTest, BestFitShrinksAnUnwrappedLineToTheBoxWidth) {
    RectTransform* r = Rect("T", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 60}, {0, 0});
    auto* t = r->sceneObject().AddComponent<Text>();
    t->SetText("Niveau de paie");
    // Without wrapping, a smaller size is the only way to fit 120, so the line count must stay 1.
    t->wrap = false;
    t->fontSize = 26;
    EXPECT_FALSE(t->UpdateLayout().fits);
    t->bestFit = true;
    t->minSize = 8;
    t->maxSize = 26;
    const Text::Layout& fitted = t->UpdateLayout();
    EXPECT_TRUE(fitted.fits);
    EXPECT_EQ(fitted.lineCount, 1);
    EXPECT_LE(fitted.width, 120.5f);
}

TEST_F(UiTest, RichTextTagsAreNotShownAndUnknownTagsAre) {
    RectTransform* r = Rect("T", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 80}, {0, 0});
    auto* t = r->sceneObject().AddComponent<Text>();
    t->SetText("<b>bold</b> <color=#ff0000>red</color> <size=40>big</size> <i>it</i> <u>x</u>");
    // The u tag is not among the known ones, so it stays in the text as typed.
    EXPECT_EQ(t->PlainText(), "bold red big it <u>x</u>");
    t->richText = false;
    EXPECT_EQ(t->PlainText(), t->text());
}

TEST_F(UiTest, EveryShippedScriptHasItsGlyphs) {
    RectTransform* r = Rect("T", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 400}, {0, 0});
    auto* t = r->sceneObject().AddComponent<Text>();
    for (const char* s : {"Größe Straße", "¡Añadir más!", "Выполняйте заказы", "読み込み中…",
                          "신발 공장", "欢迎来到你的鞋厂", "歡迎來到你的鞋廠"}) {
        t->SetText(s);
        EXPECT_EQ(t->UpdateLayout().missingGlyphs, 0) << s;
    }
    // Also shows that the counter works, so the zeros above mean something.
    t->SetText("\uE123");  // a private-use character: no face has it
    EXPECT_EQ(t->UpdateLayout().missingGlyphs, 1);
}

TEST_F(UiTest, CjkTextBreaksBetweenCharacters) {
    RectTransform* r = Rect("T", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 400}, {0, 0});
    auto* t = r->sceneObject().AddComponent<Text>();
    t->fontSize = 28;
    // The text has no spaces, so a layout that breaks only at spaces would keep one line. At size
    // 28 about four full-width characters fit in 120, so 21 of them need more than two lines.
    t->SetText("お客さんの注文に応えて大きな報酬をもらおう");
    const Text::Layout& l = t->UpdateLayout();
    EXPECT_GT(l.lineCount, 2);
    EXPECT_LE(l.width, 120.5f);
}

}  // namespace
