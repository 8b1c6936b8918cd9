// The manager registry: creates the framework's managers and initialises them one per frame.
#pragma once

#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "Framework/Core/IMgr.h"
#include "Framework/Protos/DataSources.pb.h"
#include "engine/core/Delegate.h"

namespace Kestrel {
class WebManager;
class LoadManager;
class AssetManager;
class EffectManager;
class CacheManager;
class UIManager;
class SceneManager;
class StaticProtoDataManager;
class ILocalizationManager;
class AudioManager;
}  // namespace Kestrel
class GameSaveManager;
class AnalyticsManager;

class Mgr {
public:
    // The longest the registry waits for one manager, in seconds of game time.
    static constexpr float MAX_TIMEOUT = 5.0f;

    // The registry, created on first use.
    static Mgr& inst();
    // Drops the registry and every manager reference (tests, a new boot in the same process).
    static void Reset();

    // Appends a manager; the registry owns it.
    void Add(std::unique_ptr<IMgr> m);
    // Queues onInitedCb, registers the twelve managers (or what `createManagers` registers),
    // hooks InitUpdate on the per-frame driver and points at the first manager.
    void Init(std::function<void()> onInitedCb);
    // One step of the initialisation, run every frame by the driver: calls the current manager's
    // Init once, moves on the frame it is ready or skippable, and once all are done unhooks itself
    // and runs the all-ready callbacks. A manager that stays unready for MAX_TIMEOUT seconds
    // stops the boot: error log, Application::Fail and std::runtime_error with the message.
    void InitUpdate();
    // Unhooks InitUpdate and disposes every manager in registration order.
    void Dispose();

    // True once every manager is ready or passed over.
    bool IsDone() const { return started_ && currentNode == mgrList.end(); }
    const std::list<std::unique_ptr<IMgr>>& managers() const { return mgrList; }

    // The check of a data file that replaces the packaged one, handed to the static data
    // manager; set by the game before Init.
    void SetStaticDataCheck(
        std::function<void(const DataSources&, const std::filesystem::path&)> check) {
        staticDataCheck_ = std::move(check);
    }

    // Builds the registry's managers in place of the twelve of the game (tests of the boot).
    static std::function<void(Mgr&)> createManagers;

    static Kestrel::WebManager* webMgr;
    static Kestrel::LoadManager* loadMgr;
    static Kestrel::AssetManager* assetMgr;
    static Kestrel::EffectManager* effectMgr;
    static Kestrel::CacheManager* cacheMgr;
    static Kestrel::UIManager* uiMgr;
    static Kestrel::SceneManager* sceneMgr;
    static Kestrel::StaticProtoDataManager* protoMgr;
    static Kestrel::ILocalizationManager* localizationMgr;
    // Declared for completeness; nothing sets or uses it.
    static IMgr* notificationMgr;
    static GameSaveManager* saveMgr;
    static Kestrel::AudioManager* audioMgr;
    static AnalyticsManager* analyMgr;

    std::list<std::unique_ptr<IMgr>> mgrList;
    std::vector<std::function<void()>> onInitedCb;
    float loadingSec = 0;
    std::list<std::unique_ptr<IMgr>>::iterator currentNode;
    std::list<std::unique_ptr<IMgr>>::iterator lastInitedNode;

private:
    Mgr();
    void CreateDefaultManagers();
    void Unhook();
    engine::Action InitUpdateAction();

    bool started_ = false;
    std::function<void(const DataSources&, const std::filesystem::path&)> staticDataCheck_;
};
