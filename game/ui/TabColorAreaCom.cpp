/*
 * Shows one tab at a time, using a list of buttons and a list of tabs that are matched by
 * position. The content reader fills both lists, Start attaches a listener to each button and
 * applies the initial index, and a click stores its index and repaints every pair.
 */
#include "game/ui/TabColorAreaCom.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiContent.h"

void TabColorAreaCom::Start() {
    // With unequal lists no listener is attached and nothing is repainted, so colours and tabs
    // stay as they were loaded.
    if (buttons.size() != tabs.size()) {
        engine::Log::Error("Tab buttons cannot match tab holders!");
        return;
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (engine::Button* b = buttons[i].get()) {
            // The index is captured by value, so each button keeps its own position after the loop
            // ends.
            b->onClick.AddListener([this, i] { OnClickButton(int(i)); });
        }
    }
    RefreshColors();
}

void TabColorAreaCom::OnClickButton(int i) {
    engine::Log::Info("index::" + std::to_string(i));
    currentIndex = i;
    RefreshColors();
}

// A null button or tab is skipped without affecting its partner. An index outside the lists
// selects nothing: with three pairs and currentIndex 5, all three tabs are hidden.
void TabColorAreaCom::RefreshColors() {
    for (std::size_t i = 0; i < buttons.size() && i < tabs.size(); ++i) {
        const bool selected = int(i) == currentIndex;
        if (engine::Button* b = buttons[i].get()) {
            if (engine::Graphic* g = b->targetGraphic.get())
                g->color = selected ? selectColor : unSelectColor;
        }
        if (engine::SceneObject* tab = tabs[i].get()) tab->SetActive(selected);
    }
}

void TabColorAreaCom::RegisterContentType() {
    engine::ComponentRegistry::Register<TabColorAreaCom>(
        "TabColorAreaCom",
        [](TabColorAreaCom& t, const nlohmann::json& f, engine::ContentContext& ctx) {
            t.selectColor = engine::ui::ReadColor(f, "selectColor", t.selectColor);
            t.unSelectColor = engine::ui::ReadColor(f, "unSelectColor", t.unSelectColor);
            t.currentIndex = f.value("currentIndex", t.currentIndex);
            for (const auto& path : f.value("buttons", nlohmann::json::array())) {
                engine::SceneObject* o = ctx.Resolve(path.get<std::string>());
                auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
                // Throwing instead of skipping keeps the later buttons lined up with their tabs.
                if (!b)
                    throw std::runtime_error("tab button \"" + path.get<std::string>() +
                                             "\" has no Button");
                t.buttons.emplace_back(b);
            }
            for (const auto& path : f.value("tabs", nlohmann::json::array())) {
                engine::SceneObject* o = ctx.Resolve(path.get<std::string>());
                if (!o) throw std::runtime_error("no tab \"" + path.get<std::string>() + "\"");
                t.tabs.emplace_back(o);
            }
        });
}
