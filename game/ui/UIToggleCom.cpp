/*
 * Keeps one on/off state and shows it as a background colour and a knob position. Clicks reach
 * Toggle and code calls SetEnable; both set isEnable, then Refresh updates the visuals and reports
 * the state. Start hooks up the button and OnDestroy releases it.
 */
#include "game/ui/UIToggleCom.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiContent.h"

void UIToggleCom::Start() {
    if (!btn) btn = GetComponent<engine::Button>();
    if (engine::Button* b = btn.get())
        b->onClick.AddListener(engine::Bind(this, &UIToggleCom::Toggle));
    // Snaps the visuals to the starting state; a toggleCallback set by now is called as well.
    Refresh(true);
}

void UIToggleCom::OnDestroy() {
    // The button can belong to another object and outlive this one, so the bound listener must not
    // stay behind.
    if (engine::Button* b = btn.get())
        b->onClick.RemoveListener(engine::Bind(this, &UIToggleCom::Toggle));
}

void UIToggleCom::Toggle() {
    isEnable = !isEnable;
    Refresh(false);
}

void UIToggleCom::SetEnable(bool flag, bool immediate) {
    isEnable = flag;
    Refresh(immediate);
}

void UIToggleCom::Refresh(bool immediate) {
    const glm::vec4 colour = isEnable ? enable : disable;
    const glm::vec3 position = isEnable ? enableVec : disableVec;
    if (engine::Image* bg = bgImg.get()) {
        // Ends a fade still running from an earlier flip, which would otherwise keep overwriting
        // the new colour.
        engine::Tweens::Kill(static_cast<engine::IColorTarget*>(bg));
        if (immediate) {
            bg->color = colour;
        } else {
            engine::Tweens::Color(*bg, colour, 0.3f);
        }
    }
    if (engine::SceneObject* knob = button.get()) {
        engine::Tweens::Kill(&knob->transform());
        if (immediate) {
            knob->transform().localPosition = position;
        } else {
            engine::Tweens::LocalMove(knob->transform(), position, 0.3f);
        }
    }
    // Runs on every refresh, even with an unchanged state, and as the tweens start, not when they
    // end.
    if (toggleCallback) toggleCallback(isEnable);
}

void UIToggleCom::RegisterContentType() {
    engine::ComponentRegistry::Register<UIToggleCom>(
        "UIToggleCom", [](UIToggleCom& t, const nlohmann::json& f, engine::ContentContext& ctx) {
            // A missing key gives null and leaves the reference empty, but a key naming an unknown
            // object throws.
            const auto object = [&](const char* key) -> engine::SceneObject* {
                if (!f.contains(key)) return nullptr;
                engine::SceneObject* o = ctx.Resolve(f[key].get<std::string>());
                if (!o) throw std::runtime_error(std::string("no object for \"") + key + "\"");
                return o;
            };
            t.button = object("button");
            if (auto* o = object("bgImg")) t.bgImg = o->GetComponent<engine::Image>();
            if (auto* o = object("btn")) t.btn = o->GetComponent<engine::Button>();
            t.disable = engine::ui::ReadColor(f, "disable", t.disable);
            t.enable = engine::ui::ReadColor(f, "enable", t.enable);
            t.disableVec = glm::vec3(engine::ui::ReadVec2(f, "disableVec", t.disableVec), 0);
            t.enableVec = glm::vec3(engine::ui::ReadVec2(f, "enableVec", t.enableVec), 0);
            t.isEnable = f.value("isEnable", t.isEnable);
        });
}
