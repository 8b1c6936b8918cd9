// The panel manager of the registry.
#include "Framework/UI/UIManager.h"

#include <algorithm>
#include <cctype>

#include "Framework/Asset/AssetManager.h"
#include "Framework/Asset/CacheManager.h"
#include "Framework/Core/SupportBehavior.h"
#include "Framework/Core/TypeName.h"
#include "Framework/UI/UIGraphicRaycaster.h"
#include "Framework/UI/UIMultiClickButton.h"
#include "Framework/UI/UIPanelTweenCtrl.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Layers.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiRenderer.h"

namespace Kestrel {

namespace {

// Returns the first match in scene and root order, or null. Names need not be unique, so an
// earlier object of the same name wins.
engine::SceneObject* FindAnywhere(const std::string& name) {
    for (engine::Scene* scene : engine::World::Get().LoadedScenes()) {
        for (const auto& r : scene->roots()) {
            for (engine::SceneObject* object : r->Descendants()) {
                if (object->name() == name) return object;
            }
        }
    }
    return nullptr;
}

std::string Lower(std::string s) {
    // The cast matters: tolower is undefined for the negative values a plain char can hold.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

template <class T>
T* GetMissing(engine::SceneObject& o) {
    if (T* t = o.GetComponent<T>()) return t;
    return o.AddComponent<T>();
}

}  // namespace

std::string PanelTypeName(const std::type_info& type) {
    const std::string full = RuntimeTypeName(type);
    // Cuts at the last dot, so "Kestrel.TipPanel" gives "TipPanel". Open passes this name to Add,
    // which uses it for the instance and, in lower case, for the template.
    const auto dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

UIManager::UIManager(AssetManager* assetMgr, CacheManager* cacheMgr, eUIType uiType,
                     eUIMatchType matchType)
    : assetMgr(assetMgr), cacheMgr(cacheMgr), uiType(uiType), matchType(matchType) {
    // Frees the panels closed during the frame. The callback captures this, so the destructor has
    // to remove the system.
    sweepSystem_ =
        engine::Engine::AddSystem(engine::FramePhase::EndOfFrame, [this] { closed_.clear(); });
}

UIManager::~UIManager() {
    engine::Engine::RemoveSystem(sweepSystem_);
}

void UIManager::Init() {
    // The event system starts listening to the pointer stream with the UI, which draws from now.
    engine::EventSystem::Get();
    engine::UiRenderer::Install();
    uiRoot = FindAnywhere("UIRoot");
    // A root found in a scene is used as it stands, and root and uiCam are not set here. With
    // another UI type and no such object, uiRoot stays null and IsInited reports false until a
    // root is made.
    if (uiRoot || uiType != eUIType::CanvasUI) return;
    CreateCanvasRoot();
}

void UIManager::CreateCanvasRoot() {
    std::shared_ptr<TemplateAsset> asset =
        assetMgr ? assetMgr->LoadFromResource<TemplateAsset>(eAssetType::UI, "ui") : nullptr;
    if (!asset) throw std::runtime_error("The UI root template \"UI\" (UI/ui.json) is missing");
    engine::SceneObject* r = asset->Instantiate();
    r->SetName("UI");
    engine::DontDestroyOnLoad(r);
    root = r;
    uiRoot = FindAnywhere("UIRoot");
    for (engine::SceneObject* o : r->Descendants()) {
        // If the template holds several cameras, the last one visited is kept.
        if (auto* cam = o->GetComponent<engine::UiCamera>()) uiCam = cam;
    }
    if (!uiRoot) throw std::runtime_error("The UI root template \"UI\" has no \"UIRoot\"");
}

bool UIManager::IsInited() {
    return assetMgr && assetMgr->IsInited() && uiRoot;
}

int UIManager::GetLayer() const {
    return engine::Layers::NameToLayer("UI");
}

std::vector<UIObject*> UIManager::OpenPanels() const {
    std::vector<UIObject*> out;
    for (const auto& p : m_currentUI) out.push_back(p.get());
    return out;
}

UIObject* UIManager::FindExact(const std::type_info& type) const {
    for (const auto& p : m_currentUI) {
        // typeid needs the object, not the pointer, to give the run-time type; the pointer's type
        // would be the same for every panel.
        const UIObject& panel = *p;
        if (typeid(panel) == type) return p.get();
    }
    return nullptr;
}

UIObject* UIManager::Get(engine::SceneObject* go) {
    if (!go) return nullptr;
    for (const auto& p : m_currentUI) {
        if (p->m_go.get() == go) return p.get();
    }
    return nullptr;
}

UIObject* UIManager::Open(std::unique_ptr<UIObject> panel, const std::string& typeName) {
    // Comes first because it throws when the template is missing: no sorting layer has been used
    // up and no panel listed by then.
    engine::SceneObject* go = Add(typeName);
    // -1 means no layer chosen yet; a panel that brings its own keeps it and leaves the counter
    // alone. Steps of two leave an odd layer free under each numbered panel for the mask: panels
    // on 2 and 4, the second one's mask on 3.
    if (panel->GetCurrentSortLayer() == -1) {
        currentUILayer += 2;
        panel->SetCurrentSortLayer(currentUILayer);
    }
    AddCanvas(go, panel->GetCurrentSortLayer());
    // Must be set before Init, which looks up components through m_go, as TipPanel::Init does.
    panel->m_go = go;
    UIObject* raw = panel.get();
    raw->Init();
    // The panel is listed after Init, so Get and FindExact do not find it while its Init is
    // running. From here the list owns it and raw is used instead of the moved pointer.
    m_currentUI.push_back(std::move(panel));
    if (const UIConfigData* config = UIConfig::GetUIConfig(std::type_index(typeid(*raw)));
        config && !config->m_inEffects.empty()) {
        UIPanelTweenCtrl::PushTweenInHandler(go, config->m_inEffects, ANIM_SEC,
                                             raw->neediOSScreenFix);
    }
    return raw;
}

engine::SceneObject* UIManager::Add(const std::string& name) {
    return Add(name, GetLayer());
}

engine::SceneObject* UIManager::Add(const std::string& name, int layer) {
    const std::string key = Lower(name);
    // A template preloaded in the cache is preferred; the asset manager is asked when the cache
    // has none or there is no cache. Both use the lower-case key.
    std::shared_ptr<TemplateAsset> asset = cacheMgr ? cacheMgr->GetResource(key) : nullptr;
    if (!asset && assetMgr) asset = assetMgr->LoadFromResource<TemplateAsset>(eAssetType::UI, key);
    if (!asset) throw std::runtime_error("No panel template UI/" + key + ".json for " + name);
    engine::SceneObject* instance = asset->Instantiate();
    instance->SetName(name);
    AddToRoot(instance, layer);
    return instance;
}

void UIManager::AddCanvas(engine::SceneObject* go, int layer) {
    auto* canvas = GetMissing<engine::Canvas>(*go);
    // Lets the panel sort by its own order instead of its parent canvas's, which the layer numbers
    // depend on.
    canvas->overrideSorting = true;
    canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    canvas->worldCamera = uiCam.get();
    canvas->sortingOrder = layer;
    UIGraphicRaycaster* raycaster = go->GetComponent<UIGraphicRaycaster>();
    if (!raycaster) raycaster = go->AddComponent<UIGraphicRaycaster>();
    raycaster->SetLayerMask(engine::Layers::Bit(GetLayer()));
    raycaster->ignoreReversedGraphics = false;
}

void UIManager::AddToRoot(engine::SceneObject* ui, int layer) {
    auto* rect = ui->GetComponent<engine::RectTransform>();
    glm::vec2 offsetMin{0}, offsetMax{0};
    if (rect) {
        // Read before the parent and position change, so that the template's own margins are what
        // is put back below.
        offsetMin = rect->offsetMin();
        offsetMax = rect->offsetMax();
    }
    ui->SetParent(uiRoot.get(), false);
    ui->transform().localPosition = glm::vec3(0.0f);
    ui->transform().localScale = glm::vec3(1.0f);
    // The offsets go back last: a stretched panel keeps both margins even when they differ,
    // which zeroing the position afterwards would shift.
    if (rect) {
        rect->SetOffsetMin(offsetMin);
        rect->SetOffsetMax(offsetMax);
    }
    const int defaultLayer = engine::Layers::NameToLayer("Default");
    for (engine::SceneObject* o : ui->Descendants()) {
        // Only objects still on "Default" are moved, so a child given another layer in its
        // template keeps it.
        if (o->layer == defaultLayer) o->layer = layer;
    }
}

// Without out effects the panel goes to CloseFinal at once. With them it stays in m_currentUI
// while the animation plays, so Get still finds it, and CloseFinal follows after ANIM_SEC.
void UIManager::CloseFirst(const std::type_info& type, const UIConfigData* config, bool force) {
    UIObject* ui = FindExact(type);
    if (!ui) return;
    if (config && !config->m_outEffects.empty()) {
        engine::SceneObject* go = ui->m_go.get();
        UIPanelTweenCtrl::PopTweenOutHandler(go, config->m_outEffects, ANIM_SEC,
                                             ui->neediOSScreenFix);
        if (go) {
            for (engine::SceneObject* o : go->Descendants()) {
                // The panel is still on screen for 0.3 s, so its buttons are turned off to keep a
                // second press from acting on it.
                if (auto* b = o->GetComponent<engine::Button>()) b->SetInteractable(false);
                if (auto* m = o->GetComponent<UIMultiClickButton>()) m->SetActive(false);
            }
        }
        if (engine::SceneObject* m = mask.get()) {
            if (maskUIs.size() > 1 && m->GetComponent<engine::Canvas>()) {
                // Moves the mask to the last but one entry as the animation starts: with [A, B]
                // the size is 2, index 0, so it goes under A.
                MoveMaskToUI(maskUIs[maskUIs.size() - 2]);
            } else if (const UIObject* only = maskUIs.size() == 1 ? maskUIs.front() : nullptr;
                       only && typeid(*only) == type) {
                if (auto* img = m->GetComponentInChildren<engine::Image>(true)) {
                    // The sole masked panel is leaving, so the mask fades to clear over the same
                    // time as the panel's animation.
                    engine::Tweens::Color(*img, {0, 0, 0, 0}, ANIM_SEC);
                }
            }
        }
        if (SupportBehavior::Exists()) {
            // The panel may be closed by other means meanwhile: look it up again when it is due.
            SupportBehavior::inst()->AddCbAfter(
                ANIM_SEC,
                [this, ui, force] {
                    for (const auto& p : m_currentUI) {
                        if (p.get() == ui) {
                            CloseFinal(ui, force);
                            return;
                        }
                    }
                },
                false);
        }
        return;
    }
    CloseFinal(ui, force);
}

void UIManager::CloseFinal(UIObject* ui, bool force) {
    // A hidden system panel stays in m_currentUI, which is how a later Add of its type finds and
    // shows it again instead of building a new one.
    if (ui->isSystemUI && !force) {
        ui->Hide();
        return;
    }
    const auto it = std::find_if(m_currentUI.begin(), m_currentUI.end(),
                                 [ui](const auto& p) { return p.get() == ui; });
    if (it == m_currentUI.end()) return;
    // Ownership leaves the list before Close runs, so code called from Close no longer finds this
    // panel among the open ones.
    std::unique_ptr<UIObject> owned = std::move(*it);
    m_currentUI.erase(it);
    std::erase(maskUIs, ui);
    owned->Close();
    // Kept until the end of the frame because the caller may be the panel itself, as when
    // TipPanel::CloseBtnCB closes its own type.
    closed_.push_back(std::move(owned));
}

void UIManager::ClearAll() {
    for (std::size_t i = m_currentUI.size(); i-- > 0;) {
        // Closing one panel may remove others, so the index is checked again. With four open, if
        // closing index 3 takes two more along, one is left: 2 and 1 are skipped and 0 is closed.
        if (i < m_currentUI.size()) CloseFinal(m_currentUI[i].get(), false);
    }
}

engine::SceneObject* UIManager::CreateMask(int layer) {
    // All masked panels share one mask object, so an existing one just gets the new sorting order.
    if (engine::SceneObject* m = mask.get()) {
        if (auto* c = m->GetComponent<engine::Canvas>()) c->sortingOrder = layer;
        return m;
    }
    engine::SceneObject* m = engine::SceneObject::Create("Mask");
    engine::SceneObject* bg = engine::SceneObject::Create("BG", m);
    bg->transform().localPosition = glm::vec3(0);
    bg->transform().localScale = glm::vec3(1);
    auto* image = bg->AddComponent<engine::Image>();
    // Starts clear and fades in to alpha 0.52 over half a second. As a raycast target it takes
    // presses meant for what lies beneath.
    image->color = {0, 0, 0, 0};
    image->raycastTarget = true;
    engine::Tweens::Color(*image, {0, 0, 0, 0.52f}, 0.5f);
    SetRectFullScreen(*m);
    SetRectFullScreen(*bg);
    AddToRoot(m, GetLayer());
    AddCanvas(m, layer);
    // Stretched again now that the mask hangs under the UI root, since the first call was made
    // before it had that parent.
    SetRectFullScreen(*m);
    mask = m;
    return m;
}

void UIManager::AddMask(UIObject* uiObj) {
    // One below the panel: for a panel on 6 the mask gets 5, still above a panel on 4.
    engine::SceneObject* m = CreateMask(uiObj->GetCurrentSortLayer() - 1);
    if (engine::SceneObject* go = uiObj->m_go.get()) {
        // Directly before the panel among the UI root's children.
        m->SetParent(uiRoot.get(), false);
        engine::SceneObject* parent = uiRoot.get();
        // A sibling index only has meaning within one parent, so a panel placed elsewhere leaves
        // the mask's position alone.
        if (parent && go->parent() == parent) {
            m->SetSiblingIndex(go->SiblingIndex());
        }
    }
    // Works as a stack whose last entry is the panel the mask sits under. Adding a panel twice
    // lists it twice, and CloseMask takes off one entry per call.
    maskUIs.push_back(uiObj);
}

void UIManager::MoveMaskToUI(UIObject* ui) {
    engine::SceneObject* m = mask.get();
    engine::SceneObject* go = ui->m_go.get();
    if (!m || !go) return;
    // Child order and sorting order are both updated, so the mask lies directly under the panel by
    // either measure.
    if (go->parent() == m->parent()) m->SetSiblingIndex(go->SiblingIndex());
    if (auto* panelCanvas = go->GetComponent<engine::Canvas>()) {
        if (auto* c = m->GetComponent<engine::Canvas>())
            c->sortingOrder = panelCanvas->sortingOrder - 1;
    }
    if (auto* img = m->GetComponentInChildren<engine::Image>(true)) {
        // Fades from the current colour to alpha 0.7, darker than the 0.52 of a newly made mask.
        engine::Tweens::Color(*img, {0, 0, 0, 0.7f}, 0.5f);
    }
}

void UIManager::CloseMask(UIObject* uiObj) {
    const auto it = std::find(maskUIs.begin(), maskUIs.end(), uiObj);
    // A panel without a mask entry changes nothing, so calling this twice for one entry does no
    // harm.
    if (it == maskUIs.end()) return;
    maskUIs.erase(it);
    if (!maskUIs.empty()) {
        // Goes to the newest panel left: from [A, B], closing B puts the mask under A, while
        // closing A keeps it under B.
        MoveMaskToUI(maskUIs.back());
        return;
    }
    if (engine::SceneObject* m = mask.get()) engine::Destroy(m);
    // Forgotten at once, so the next AddMask builds a new mask that fades in from clear.
    mask.reset();
}

void UIManager::SetRectFullScreen(engine::SceneObject& o) {
    auto* r = GetMissing<engine::RectTransform>(o);
    // The pivot is centred before stretching, so the rectangle's position refers to its middle.
    r->pivot = {0.5f, 0.5f};
    r->Stretch();
}

void UIManager::CreateCanvas(engine::SceneObject* r) {
    auto* canvas = GetMissing<engine::Canvas>(*r);
    canvas->renderMode = engine::CanvasRenderMode::ScreenSpaceCamera;
    // Creates the camera as well, so a separate CreateUICamera call would add a second one and
    // point uiCam at it. AddCanvas hands uiCam to each panel, so this has to come before panels
    // are opened.
    canvas->worldCamera = CreateUICamera(r);
    canvas->planeDistance = 100.0f;
    canvas->sortingOrder = 0;
    r->layer = GetLayer();
    auto* rect = GetMissing<engine::RectTransform>(*r);
    rect->sizeDelta = {REFERENCE_WIDTH, REFERENCE_HEIGHT};
}

engine::UiCamera* UIManager::CreateUICamera(engine::SceneObject* r) {
    engine::SceneObject* o = engine::SceneObject::Create("UICamera", r);
    o->transform().localPosition = {0.0f, 0.0f, -1000.0f};
    // glm takes w first, so this is the identity: no rotation.
    o->transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    o->transform().localScale = glm::vec3(1.0f);
    o->tag = "MainCamera";
    o->layer = GetLayer();
    auto* cam = o->AddComponent<engine::UiCamera>();
    // Matches AddToRoot, which moves "Default" objects to the layer it is given, normally "UI",
    // where this camera sees them.
    cam->cullingMask = engine::Layers::GetMask({"UI", "Game"});
    cam->clearDepthOnly = true;
    cam->orthographicSize = 5.0f;
    cam->depth = 100.0f;
    uiCam = cam;
    return cam;
}

void UIManager::CreateCanvasScaler(engine::SceneObject* r) {
    auto* scaler = GetMissing<engine::CanvasScaler>(*r);
    scaler->uiScaleMode = engine::UiScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {REFERENCE_WIDTH, REFERENCE_HEIGHT};
    // 0 scales by width alone: a screen 1080 wide gives 1080 / 720 = 1.5, whatever its height.
    scaler->matchWidthOrHeight = 0.0f;
    scaler->scaleFactor = 1.0f;
    scaler->referencePixelsPerUnit = 100.0f;
}

engine::SceneObject* UIManager::CreateRoot(engine::SceneObject* r) {
    engine::SceneObject* o = engine::SceneObject::Create("UIRoot", r);
    o->layer = GetLayer();
    auto* rect = o->AddComponent<engine::RectTransform>();
    // Takes the screen's size at the moment of the call.
    rect->sizeDelta = {float(engine::Screen::width()), float(engine::Screen::height())};
    // Panels and masks are parented to uiRoot, and IsInited waits for it, so this must run before
    // the first Add.
    uiRoot = o;
    return o;
}

void UIManager::CreateGraphicRay(engine::SceneObject* r) {
    // Unlike the raycasters AddCanvas puts on panels, which also accept graphics facing away.
    GetMissing<engine::GraphicRaycaster>(*r)->ignoreReversedGraphics = true;
}

engine::SceneObject* UIManager::CreateEventSystem(engine::SceneObject* r) {
    // This call starts the event system; the object made next is a plain named child with no
    // component added.
    engine::EventSystem::Get();
    return engine::SceneObject::Create("EventSystem", r);
}

}  // namespace Kestrel
