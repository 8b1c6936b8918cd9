// The manager registry.
#include "Framework/Core/Mgr.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "Framework/Analytics/AnalyticsManager.h"
#include "Framework/Asset/AssetManager.h"
#include "Framework/Asset/CacheManager.h"
#include "Framework/Audio/AudioManager.h"
#include "Framework/Core/SupportBehavior.h"
#include "Framework/Core/TypeName.h"
#include "Framework/Effect/EffectManager.h"
#include "Framework/Localization/LocalizationManager.h"
#include "Framework/Protos/StaticProtoDataManager.h"
#include "Framework/Save/GameSaveManager.h"
#include "Framework/Save/SaveFactory.h"
#include "Framework/Scene/LoadManager.h"
#include "Framework/Scene/SceneManager.h"
#include "Framework/UI/UIManager.h"
#include "Framework/Web/WebManager.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"

// Boots the managers strictly one after another, as a small state machine driven by the per-frame
// callback. Init fills the list and sets currentNode to its start; each InitUpdate then works on
// that one manager, and lastInitedNode records whose Init has already been called. Reaching the
// end of the list runs the queued callbacks, while an exception or a timeout unhooks the step and
// reports the failure. The static pointers are plain views of objects the registry's list owns, so
// Reset clears them together with it.
Kestrel::WebManager* Mgr::webMgr = nullptr;
Kestrel::LoadManager* Mgr::loadMgr = nullptr;
Kestrel::AssetManager* Mgr::assetMgr = nullptr;
Kestrel::EffectManager* Mgr::effectMgr = nullptr;
Kestrel::CacheManager* Mgr::cacheMgr = nullptr;
Kestrel::UIManager* Mgr::uiMgr = nullptr;
Kestrel::SceneManager* Mgr::sceneMgr = nullptr;
Kestrel::StaticProtoDataManager* Mgr::protoMgr = nullptr;
Kestrel::ILocalizationManager* Mgr::localizationMgr = nullptr;
IMgr* Mgr::notificationMgr = nullptr;
GameSaveManager* Mgr::saveMgr = nullptr;
Kestrel::AudioManager* Mgr::audioMgr = nullptr;
AnalyticsManager* Mgr::analyMgr = nullptr;
std::function<void(Mgr&)> Mgr::createManagers;

namespace {

std::unique_ptr<Mgr>& Instance() {
    static std::unique_ptr<Mgr> instance;
    return instance;
}

// Adds the manager, stores it in its static reference and hands it back for the next ones.
template <class T>
T* Register(Mgr& registry, T*& reference, std::unique_ptr<T> manager) {
    // The raw pointer is taken before the move empties the unique_ptr; it stays valid for as long
    // as the registry keeps the manager.
    reference = manager.get();
    registry.Add(std::move(manager));
    return reference;
}

}  // namespace

// The end iterator of a std::list survives push_back, so both members still mean "no manager"
// after managers are added.
Mgr::Mgr() : currentNode(mgrList.end()), lastInitedNode(mgrList.end()) {}

Mgr& Mgr::inst() {
    if (!Instance()) Instance().reset(new Mgr());
    return *Instance();
}

void Mgr::Reset() {
    // The driver holds a callback bound to this object, so it has to be withdrawn before the
    // registry is destroyed.
    if (Instance()) Instance()->Unhook();
    Instance().reset();
    webMgr = nullptr;
    loadMgr = nullptr;
    assetMgr = nullptr;
    effectMgr = nullptr;
    cacheMgr = nullptr;
    uiMgr = nullptr;
    sceneMgr = nullptr;
    protoMgr = nullptr;
    localizationMgr = nullptr;
    notificationMgr = nullptr;
    saveMgr = nullptr;
    audioMgr = nullptr;
    analyMgr = nullptr;
}

void Mgr::Add(std::unique_ptr<IMgr> m) {
    mgrList.push_back(std::move(m));
}

void Mgr::Init(std::function<void()> cb) {
    onInitedCb.push_back(std::move(cb));
    if (createManagers) {
        createManagers(*this);
    } else {
        CreateDefaultManagers();
    }
    if (SupportBehavior* driver = SupportBehavior::inst()) {
        driver->m_onUpdate.Add(InitUpdateAction());
    }
    // Read only after the managers are registered. With an empty list this equals end(), and the
    // first InitUpdate goes straight to the callbacks.
    currentNode = mgrList.begin();
    lastInitedNode = mgrList.end();
    started_ = true;
}

void Mgr::CreateDefaultManagers() {
    using namespace Kestrel;
    // The order here is also the order of initialisation and disposal. A manager that takes others
    // in its constructor comes after them, so they exist when it is built and have been passed by
    // the registry before its own Init.
    Register(*this, webMgr, std::make_unique<WebManager>());
    auto* load = Register(*this, loadMgr, std::make_unique<LoadManager>());
    auto* asset = Register(*this, assetMgr, std::make_unique<AssetManager>(load));
    Register(*this, protoMgr, std::make_unique<StaticProtoDataManager>(staticDataCheck_));
    auto* save = Register(*this, saveMgr,
                          std::make_unique<GameSaveManager>(load, std::make_unique<SaveFactory>()));
    Register(*this, effectMgr, std::make_unique<EffectManager>(asset));
    auto* cache = Register(*this, cacheMgr, std::make_unique<CacheManager>(asset));
    Register(*this, uiMgr,
             std::make_unique<UIManager>(asset, cache, eUIType::CanvasUI, eUIMatchType::Dock));
    Register(*this, sceneMgr, std::make_unique<SceneManager>(cache));
    auto localization = std::make_unique<LocalizationManager>(asset, 1);
    // Register deduces a single T from both arguments, which fails when the reference is to the
    // interface and the pointer to the concrete class, so its two steps are written out.
    localizationMgr = localization.get();
    Add(std::move(localization));
    Register(*this, audioMgr, std::make_unique<AudioManager>(asset, save));
    Register(*this, analyMgr, std::make_unique<AnalyticsManager>());
}

engine::Action Mgr::InitUpdateAction() {
    // Each call builds a new Action, but equal object and method compare equal, so Unhook can
    // remove what Init added.
    return engine::Bind(this, &Mgr::InitUpdate);
}

void Mgr::Unhook() {
    if (SupportBehavior::Exists()) SupportBehavior::inst()->m_onUpdate.Remove(InitUpdateAction());
}

void Mgr::InitUpdate() {
    if (currentNode == mgrList.end()) {
        // Unhooked before the callbacks run, so they are called once even if one of them throws; a
        // throw also skips the callbacks after it.
        Unhook();
        try {
            for (const auto& cb : onInitedCb) {
                if (cb) cb();
            }
        } catch (const std::exception& e) {
            // The all-ready step builds the game state and asks for the first scene; a fault there
            // (static data without the rows the models need) would otherwise leave the loading
            // panel up for ever, since nothing calls this step again.
            const std::string message =
                std::string("Boot failed once every manager was ready: ") + e.what();
            engine::Application::Fail(message);
            throw engine::ReportedFailure(message);
        }
        return;
    }
    IMgr& manager = **currentNode;
    bool ready = false;
    try {
        if (currentNode != lastInitedNode) {
            // Marked before the call, so the frames spent waiting for this manager only poll it
            // and do not start it again.
            lastInitedNode = currentNode;
            manager.Init();
        }
        // Polled in the same frame as Init, so a manager that finishes at once costs one frame. A
        // skippable one still gets its Init call.
        ready = manager.IsInited() || manager.CanSkip();
    } catch (const std::exception& e) {
        // A manager that throws (a save store that is not a database, say) would throw again in
        // every frame and never reach the timeout: the boot stops here, naming it and the cause.
        const std::string message =
            Kestrel::RuntimeTypeName(typeid(manager)) + " failed to start: " + e.what();
        engine::Application::Fail(message);
        Unhook();
        throw engine::ReportedFailure(message);
    }
    if (ready) {
        // Each manager has its own time allowance. The next one starts in the following frame, so
        // three managers that are ready at once take frames 1 to 3 and the callbacks run in frame
        // 4.
        loadingSec = 0;
        ++currentNode;
        return;
    }
    // Counts only frames that end unready: at 0.5 s per frame the tenth such frame brings the sum
    // to 5 and stops the boot.
    loadingSec += engine::Time::deltaTime();
    if (loadingSec >= MAX_TIMEOUT) {
        const std::string message =
            Kestrel::RuntimeTypeName(typeid(manager)) + " Init cost too much time!(5s)";
        // Fail writes the error line and stops the run once this frame ends.
        engine::Application::Fail(message);
        Unhook();
        throw engine::ReportedFailure(message);
    }
}

void Mgr::Dispose() {
    Unhook();
    // The managers are not destroyed here; the list and the static pointers keep them until Reset.
    for (auto& manager : mgrList) manager->Dispose();
}
