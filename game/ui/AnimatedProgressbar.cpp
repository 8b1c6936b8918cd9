/*
 * Fills a bar by scaling it horizontally and narrowing the shown part of its texture by the same
 * share, and scrolls the texture every frame, growing or not. InitBar is the single start: Awake,
 * Init, the content reader, the companion component and SetFillAmount all go through it, and only
 * the first call has an effect. Values that decide the start, such as isSet, must therefore be in
 * place before it.
 */
#include "game/ui/AnimatedProgressbar.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/RawImage.h"

void AnimatedProgressbar::Awake() {
    if (isNeedSelfInit) InitBar();
}

void AnimatedProgressbar::Init(float curFillAmount, float maxAmount, bool set, float addSpeed,
                               float uvSpeed) {
    CurFillAmount = curFillAmount;
    MaxAmount = maxAmount;
    isSet = set;
    Addspeed = addSpeed;
    UVspeed = uvSpeed;
    InitBar();
}

void AnimatedProgressbar::InitBar() {
    if (m_isInit) return;
    // Set before SetFillAmount, which calls InitBar itself; otherwise the two would call each
    // other without end.
    m_isInit = true;
    // The full width has to be read before SetFillAmount below overwrites it with the filled
    // share.
    if (auto* bar = m_barUI.get()) m_initUvRectWidth = bar->uvRect.z;
    SetFillAmount(CurFillAmount);
    growing_ = !isSet;
}

void AnimatedProgressbar::SetFillAmount(float value) {
    // Ensures that the full texture width is known before it is scaled, even when this is the
    // first call on the bar.
    InitBar();
    CurFillAmount = std::clamp(value, 0.0f, 1.0f);
    auto* bar = m_barUI.get();
    if (!bar) return;
    engine::Transform& t = bar->sceneObject().transform();
    t.localScale = glm::vec3(CurFillAmount, t.localScale.y, t.localScale.z);
    // Computed from the remembered full width, not the current one, so repeated calls do not
    // shrink it further. With a width of 1 and a fill of 0.25, both scale and width become 0.25
    // and the texture is cut off rather than squeezed.
    bar->uvRect.z = m_initUvRectWidth * CurFillAmount;
}

void AnimatedProgressbar::Update() {
    // The maximum is tested before the step, so the last step may pass it: from 0 with a step of
    // 0.3 and a maximum of 0.5 the bar goes to 0.3, then 0.6, and stops.
    if (growing_ && CurFillAmount < MaxAmount) {
        SetFillAmount(CurFillAmount + Addspeed);
        // A maximum above 1 is never reached: the bar stays full.
        if (CurFillAmount >= 1.0f) growing_ = CurFillAmount < MaxAmount && MaxAmount <= 1.0f;
    }
    if (auto* bar = m_barUI.get()) bar->uvRect.x -= UVspeed;
}

namespace {
// A template because the bar and its companion share these field names but no base class for them;
// an absent key keeps the value the component already has.
template <class T>
void ReadValues(T& c, const nlohmann::json& f) {
    c.isSet = f.value("isSet", c.isSet);
    c.MaxAmount = f.value("MaxAmount", c.MaxAmount);
    c.Addspeed = f.value("Addspeed", c.Addspeed);
    c.UVspeed = f.value("UVspeed", c.UVspeed);
    c.CurFillAmount = f.value("CurFillAmount", c.CurFillAmount);
}

engine::SceneObject& Resolve(engine::ContentContext& ctx, const nlohmann::json& f, const char* key,
                             const char* type) {
    const std::string path = f.value(key, std::string());
    engine::SceneObject* o = ctx.Resolve(path);
    if (!o)
        throw std::runtime_error(ctx.source() + ": " + type + " " + key + " \"" + path +
                                 "\" is no object");
    return *o;
}
}  // namespace

void AnimatedProgressbar::RegisterContentType() {
    engine::ComponentRegistry::Register<AnimatedProgressbar>(
        "AnimatedProgressbar",
        [](AnimatedProgressbar& c, const nlohmann::json& f, engine::ContentContext& ctx) {
            ReadValues(c, f);
            c.isNeedSelfInit = f.value("isNeedSelfInit", false);
            auto* raw =
                Resolve(ctx, f, "bar", "AnimatedProgressbar").GetComponent<engine::RawImage>();
            if (!raw)
                throw std::runtime_error(ctx.source() +
                                         ": AnimatedProgressbar bar has no RawImage");
            c.m_barUI = raw;
            // Fields are read after creation, so a self-initialising bar starts here.
            if (c.isNeedSelfInit) c.InitBar();
        });
}

void AnimatedProgressExample::Start() {
    auto* bar = m_progressbarUI.get();
    if (!bar) return;
    bar->isSet = isSet;
    bar->MaxAmount = MaxAmount;
    bar->Addspeed = Addspeed;
    bar->UVspeed = UVspeed;
    bar->CurFillAmount = CurFillAmount;
    bar->InitBar();
}

void AnimatedProgressExample::RegisterContentType() {
    engine::ComponentRegistry::Register<AnimatedProgressExample>(
        "AnimatedProgressExample",
        [](AnimatedProgressExample& c, const nlohmann::json& f, engine::ContentContext& ctx) {
            ReadValues(c, f);
            auto* bar = Resolve(ctx, f, "bar", "AnimatedProgressExample")
                            .GetComponent<AnimatedProgressbar>();
            if (!bar)
                throw std::runtime_error(
                    ctx.source() + ": AnimatedProgressExample bar has no AnimatedProgressbar");
            c.m_progressbarUI = bar;
        });
}
