// The panel manager of the registry: one persistent UI root with its camera, and the open panels,
// each on a sorting layer of its own (2, 4, 6 ..., never handed out twice).
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Framework/Core/IMgr.h"
#include "Framework/UI/IUIManager.h"
#include "Framework/UI/UIConfig.h"
#include "Framework/UI/UIObject.h"
#include "Framework/UI/eUIType.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiCamera.h"

namespace Kestrel {

class AssetManager;
class CacheManager;

class UIManager : public IMgr, public IUIManager {
public:
    static constexpr float ANIM_SEC = 0.3f;
    // The size the UI is laid out for, in units (the game's APP_WIDTH x APP_HEIGHT).
    static constexpr float REFERENCE_WIDTH = 720.0f;
    static constexpr float REFERENCE_HEIGHT = 1280.0f;

    // The managers are not owned; `matchType` is stored only.
    UIManager(AssetManager* assetMgr, CacheManager* cacheMgr, eUIType uiType,
              eUIMatchType matchType);
    ~UIManager() override;

    // Finds an object named "UIRoot" in the loaded scenes, or instantiates the root template "UI"
    // (kept across scene changes) and takes its camera.
    void Init() override;
    // True once the asset manager is ready and the UI root exists.
    bool IsInited() override;
    bool CanSkip() override { return false; }
    void Dispose() override {}

    // Opens panel type T (its template is assets/UI/<lower-case type name>.json), or shows and
    // returns the open one. `playSound` is accepted and ignored.
    template <class T>
    T* Add(bool playSound = true);
    // The first open panel whose run-time type is exactly T (a subclass does not match).
    template <class T>
    T* Get();
    // Closes the first open panel of type T; a system panel is only hidden unless `force`.
    template <class T>
    void Close(bool playSound = true, bool force = false);

    engine::SceneObject* Add(const std::string& name) override;
    engine::SceneObject* Add(const std::string& name, int layer) override;
    UIObject* Get(engine::SceneObject* go) override;
    void AddMask(UIObject* uiObj) override;
    void CloseMask(UIObject* uiObj) override;
    void ClearAll() override;
    engine::UiCamera* GetUICam() override { return uiCam.get(); }
    engine::SceneObject* GetUIRoot() override { return uiRoot.get(); }
    // The layer named "UI".
    int GetLayer() const;

    // Open panels, oldest first (hidden system panels included).
    std::vector<UIObject*> OpenPanels() const;

    // A root built in code, with the settings the framework's own template "UI" carries (Init
    // uses the template; these are for a program that builds its UI without one). CreateCanvas
    // gives `r` a camera canvas (CreateUICamera's camera, plane distance 100, sorting order 0) on
    // the "UI" layer, 720 x 1280 units; CreateUICamera adds the child "UICamera" at (0, 0, -1000),
    // tagged "MainCamera", orthographic size 5, depth 100, seeing "UI" and "Game", clearing depth
    // only, and makes it uiCam; CreateCanvasScaler scales with the screen from 720 x 1280,
    // matching width; CreateRoot adds "UIRoot" on the "UI" layer sized to the screen and makes it
    // uiRoot; CreateGraphicRay adds the raycaster (reversed graphics ignored); CreateEventSystem
    // adds the child "EventSystem" and starts the event system listening to the pointer stream.
    void CreateCanvas(engine::SceneObject* r);
    engine::UiCamera* CreateUICamera(engine::SceneObject* r);
    void CreateCanvasScaler(engine::SceneObject* r);
    engine::SceneObject* CreateRoot(engine::SceneObject* r);
    void CreateGraphicRay(engine::SceneObject* r);
    engine::SceneObject* CreateEventSystem(engine::SceneObject* r);
    // Stretches the object's rectangle over its parent: anchors (0,0) to (1,1), no inset.
    static void SetRectFullScreen(engine::SceneObject& o);

    AssetManager* assetMgr = nullptr;
    CacheManager* cacheMgr = nullptr;
    eUIType uiType;
    eUIMatchType matchType;
    engine::Ref<engine::SceneObject> root;
    engine::Ref<engine::SceneObject> uiRoot;
    engine::Ref<engine::SceneObject> mask;
    engine::Ref<engine::UiCamera> uiCam;
    int currentUILayer = 0;
    std::vector<UIObject*> maskUIs;

private:
    UIObject* Open(std::unique_ptr<UIObject> panel, const std::string& typeName);
    UIObject* FindExact(const std::type_info& type) const;
    void CloseFirst(const std::type_info& type, const UIConfigData* config, bool force);
    void CloseFinal(UIObject* ui, bool force);
    void AddCanvas(engine::SceneObject* go, int layer);
    void AddToRoot(engine::SceneObject* ui, int layer);
    engine::SceneObject* CreateMask(int layer);
    void MoveMaskToUI(UIObject* ui);
    void CreateCanvasRoot();

    std::vector<std::unique_ptr<UIObject>> m_currentUI;
    // Closed panels live to the end of the frame: a panel may close itself from its own code.
    std::vector<std::unique_ptr<UIObject>> closed_;
    std::uint64_t sweepSystem_ = 0;
};

// The type's own name without namespaces ("MainPanel", "TipPanel").
std::string PanelTypeName(const std::type_info& type);

template <class T>
T* UIManager::Add(bool) {
    if (UIObject* open = FindExact(typeid(T))) {
        open->Show();
        return static_cast<T*>(open);
    }
    return static_cast<T*>(Open(std::make_unique<T>(), PanelTypeName(typeid(T))));
}

template <class T>
T* UIManager::Get() {
    return static_cast<T*>(FindExact(typeid(T)));
}

template <class T>
void UIManager::Close(bool, bool force) {
    CloseFirst(typeid(T), UIConfig::GetUIConfig<T>(), force);
}

}  // namespace Kestrel
