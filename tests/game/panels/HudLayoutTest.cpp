// The HUD's layout at the window sizes a player may pick: every button, the coin bar, the task
// card and the speed-up label lie wholly on screen and none covers another; and its localised
// labels stay readable in every language table.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Localization/SystemLanguage.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/UILocalizationCom.h"
#include "tests/game/panels/HudFixture.h"

namespace {

using hud_test::HudFixture;

// Opens the real HUD and measures it in two ways. The layout test sets a window size, gathers the
// screen rectangles of the shown buttons and main blocks, and compares them with the screen edges
// and with one another. The label test loads one language table, opens the HUD and walks its whole
// tree to see how far each localised text had to shrink. Both must set the size or table before
// the HUD opens, so that it is built under the tested conditions.
struct Box {
    std::string path;
    engine::UiRect screen;  // pixels, origin top left
    engine::SceneObject* object = nullptr;
};

// Builds the path from the object upwards and leaves the root's own name out, so messages show
// paths in the form Find takes, such as "TopRoot/Image".
std::string PathOf(engine::SceneObject& o, engine::SceneObject& root) {
    std::string path = o.name();
    for (engine::SceneObject* p = o.parent(); p && p != &root; p = p->parent()) {
        path = p->name() + "/" + path;
    }
    return path;
}

// The walk starts at the parent, so an object does not count as its own ancestor.
bool IsAncestor(engine::SceneObject* a, engine::SceneObject* b) {
    for (engine::SceneObject* p = b->parent(); p; p = p->parent()) {
        if (p == a) return true;
    }
    return false;
}

class HudLayoutTest : public HudFixture, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    // The screen rectangle of a shown object's rect.
    static engine::UiRect ScreenRect(engine::RectTransform& rect) {
        // Lays out the rect before its corners are read, so they match the current screen size.
        rect.LayoutPath();
        const auto corners = rect.WorldCorners();
        const glm::vec2 a = engine::RectTransform::WorldToScreen(corners[0]);
        const glm::vec2 b = engine::RectTransform::WorldToScreen(corners[2]);
        // Two opposite corners span the rectangle; sorting them per axis keeps width and height
        // from going negative whichever way the axes run.
        const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    // Every shown button of the HUD, and the blocks a player reads: the coin bar, the task card
    // and the speed-up label.
    std::vector<Box> Boxes(MainPanel& hud) {
        engine::SceneObject& root = *hud.m_go;
        std::vector<Box> boxes;
        auto add = [&](engine::SceneObject& o) {
            if (auto* rect = o.GetComponent<engine::RectTransform>()) {
                boxes.push_back({PathOf(o, root), ScreenRect(*rect), &o});
            }
        };
        // These blocks are added by path because the walk below picks up only selectables. A path
        // listed here must not carry a Selectable itself, or it would be boxed twice and reported
        // as overlapping itself.
        for (const char* path :
             {"TopRoot/Image", "MiddleRoot/Left/Task", "BottomRoot/SpeedUp/LabelBg"}) {
            engine::SceneObject* o = root.Find(path);
            EXPECT_TRUE(o && o->activeInHierarchy()) << path;
            if (o) add(*o);
        }
        std::vector<engine::SceneObject*> stack{&root};
        while (!stack.empty()) {
            engine::SceneObject* o = stack.back();
            stack.pop_back();
            // Skipping a hidden object also skips its subtree, since its children are never
            // pushed.
            if (!o->activeInHierarchy()) continue;
            if (o->GetComponent<engine::Selectable>()) add(*o);
            for (const auto& child : o->children()) stack.push_back(child.get());
        }
        return boxes;
    }
};

TEST_P(HudLayoutTest, EveryButtonAndBlockLiesOnScreenAndNoneCoversAnother) {
    const glm::ivec2 size = GetParam();
    engine::Screen::Set(size.x, size.y);
    MainPanel* hud = OpenHud();
    const auto boxes = Boxes(*hud);
    // Three blocks plus at least three buttons; without this floor, a walk that found almost
    // nothing would pass the checks below.
    ASSERT_GE(boxes.size(), 6u);
    const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
    for (const Box& b : boxes) {
        // Half a pixel of slack absorbs rounding: on a 450-wide screen a right edge at 450.4
        // passes and one at 450.6 fails.
        EXPECT_TRUE(b.screen.x >= -0.5f && b.screen.y >= -0.5f &&
                    b.screen.x + b.screen.width <= w + 0.5f &&
                    b.screen.y + b.screen.height <= h + 0.5f)
            << b.path << " at (" << b.screen.x << ", " << b.screen.y << ") size " << b.screen.width
            << " x " << b.screen.height << " leaves the " << size.x << " x " << size.y << " screen";
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const Box& a = boxes[i];
            const Box& b = boxes[j];
            // A button inside a block, or inside another button, overlaps it by design.
            if (IsAncestor(a.object, b.object) || IsAncestor(b.object, a.object)) continue;
            // A gap on one axis is enough. With the slack, a box ending at x = 60 is apart from
            // one starting at 59.5, but not from one starting at 59.
            const bool apart = a.screen.x + a.screen.width <= b.screen.x + 0.5f ||
                               b.screen.x + b.screen.width <= a.screen.x + 0.5f ||
                               a.screen.y + a.screen.height <= b.screen.y + 0.5f ||
                               b.screen.y + b.screen.height <= a.screen.y + 0.5f;
            EXPECT_TRUE(apart) << a.path << " and " << b.path << " overlap at " << size.x << " x "
                               << size.y;
        }
    }
}

// Portrait as shipped, narrower and wider portraits, square, and landscape windows up to the
// widest --size allows.
INSTANTIATE_TEST_SUITE_P(WindowSizes, HudLayoutTest,
                         ::testing::Values(glm::ivec2{450, 800}, glm::ivec2{360, 800},
                                           glm::ivec2{200, 4096}, glm::ivec2{600, 800},
                                           glm::ivec2{800, 800}, glm::ivec2{800, 600},
                                           glm::ivec2{1200, 500}, glm::ivec2{4096, 200}),
                         [](const auto& size) {
                             return std::to_string(size.param.x) + "x" +
                                    std::to_string(size.param.y);
                         });

std::map<std::string, std::string> ReadTable(const std::string& code) {
    std::ifstream in(
        std::filesystem::path(SOLEMILL_SOURCE_DIR) / "assets/Localization" / (code + ".txt"),
        std::ios::binary);
    // A file that cannot be opened leaves this text empty rather than failing here.
    std::stringstream text;
    text << in.rdbuf();
    return Kestrel::ParseLanguageTable(text.str(), code + ".txt");
}

class HudLabelsTest : public HudFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void TearDown() override {
        // The base class closes the UI first, while the manager is still set; the pointer is then
        // cleared because `loc` dies with the fixture.
        HudFixture::TearDown();
        Mgr::localizationMgr = nullptr;
    }
    Kestrel::LocalizationManager loc{nullptr, 1};
};

// A label may shrink to fit a long word, but not below three quarters of its design size: the
// speed-up hint in Russian once fell to 12 units (under 8 pixels on a 450-wide phone).
TEST_P(HudLabelsTest, EveryLocalisedLabelFitsAtThreeQuartersOfItsSizeOrMore) {
    loc.languageDic = ReadTable(GetParam());
    Mgr::localizationMgr = &loc;
    MainPanel* hud = OpenHud();
    int labels = 0;
    std::vector<engine::SceneObject*> stack{hud->m_go.get()};
    while (!stack.empty()) {
        engine::SceneObject* o = stack.back();
        stack.pop_back();
        // Hidden children are pushed too, so labels not shown at the start are also measured.
        for (const auto& child : o->children()) stack.push_back(child.get());
        auto* text = o->GetComponent<engine::Text>();
        if (!text || !o->GetComponent<UILocalizationCom>()) continue;
        ++labels;
        o->GetComponent<engine::RectTransform>()->LayoutPath();
        const engine::Text::Layout& layout = text->UpdateLayout();
        // With best fit on, the size starts from maxSize and may shrink, so that is the design
        // size to compare with.
        const int design = text->bestFit ? text->maxSize : text->fontSize;
        EXPECT_TRUE(layout.fits) << o->name() << ": \"" << text->text() << "\"";
        // Multiplying both sides keeps the three-quarters test in whole numbers: for a design size
        // of 40, 30 passes (120 >= 120) and 29 fails (116).
        EXPECT_GE(layout.sizeUsed * 4, design * 3)
            << o->parent()->name() << "/" << o->name() << ": \"" << text->text() << "\" at "
            << layout.sizeUsed << " of " << design;
    }
    // Guards against a pass in which the walk met hardly any localised label.
    EXPECT_GE(labels, 3);
}

INSTANTIATE_TEST_SUITE_P(Languages, HudLabelsTest, ::testing::ValuesIn(Kestrel::LanguageCodes()),
                         [](const auto& code) {
                             std::string name = code.param;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so a code such as pt-BR becomes pt_BR.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
