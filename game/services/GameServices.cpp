// Start-up of the outside SDKs.
#include "game/services/GameServices.h"

#include "Framework/AD/SimulatedADHandler.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/data/Const.h"
#include "game/services/GameADManager.h"
#include "game/services/LocalSdks.h"

namespace {

// Owns the adapters. The four SDKs start as local ones so that the accessors have something to
// dereference; ads stays null until UseSimulatedAds.
struct Adapters {
    std::unique_ptr<ISocialSdk> social = std::make_unique<LocalSocialSdk>();
    std::unique_ptr<IAttributionSdk> attribution = std::make_unique<LocalAttributionSdk>();
    std::unique_ptr<IAdMediationSdk> adMediation = std::make_unique<LocalAdMediationSdk>();
    std::unique_ptr<IAnalyticsSdk> analytics = std::make_unique<LocalAnalyticsSdk>();
    std::unique_ptr<GameADManager> ads;
};

// Built on first use, so no other static object has to be initialised before it.
Adapters& A() {
    static Adapters adapters;
    return adapters;
}

// Runs when the social SDK has finished trying to start, so success still has to be checked before
// the app is activated.
void OnSocialInitComplete() {
    if (GameServices::social().IsInitialized()) {
        GameServices::social().ActivateApp();
    } else {
        engine::Log::Info("Failed to Initialize the Social SDK");
    }
}

void OnGameVisibility(bool isGameShown) {
    engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

}  // namespace

ISocialSdk& GameServices::social() {
    return *A().social;
}
IAttributionSdk& GameServices::attribution() {
    return *A().attribution;
}
IAdMediationSdk& GameServices::adMediation() {
    return *A().adMediation;
}
IAnalyticsSdk& GameServices::analytics() {
    return *A().analytics;
}

// The old adapter is destroyed here, so a reference taken earlier from social() no longer holds.
// The new one must not be null, because the accessor dereferences it unchecked. The other three
// setters follow the same rules.
void GameServices::SetSocial(std::unique_ptr<ISocialSdk> sdk) {
    A().social = std::move(sdk);
}
void GameServices::SetAttribution(std::unique_ptr<IAttributionSdk> sdk) {
    A().attribution = std::move(sdk);
}
void GameServices::SetAdMediation(std::unique_ptr<IAdMediationSdk> sdk) {
    A().adMediation = std::move(sdk);
}
void GameServices::SetAnalytics(std::unique_ptr<IAnalyticsSdk> sdk) {
    A().analytics = std::move(sdk);
}

GameADManager* GameServices::ads() {
    return A().ads.get();
}

Kestrel::SimulatedADHandler& GameServices::UseSimulatedAds(
    const Kestrel::SimulatedAdConfig& config) {
    // Drops the previous manager first, so ads() is null until the new one is in place.
    A().ads.reset();
    engine::SceneObject* host = engine::SceneObject::Create("SimulatedAds");
    // The manager keeps using the handler on this object across scene changes, so the object must
    // outlive the scene.
    engine::DontDestroyOnLoad(host);
    auto* handler = host->AddComponent<Kestrel::SimulatedADHandler>();
    // The handler gets its configuration before the manager is built on it and initialised.
    handler->Configure(config);
    A().ads =
        std::make_unique<GameADManager>(handler, "dev-rewarded", "dev-interstitial", "dev-banner");
    A().ads->Init();
    return *handler;
}

void GameServices::Reset() {
    // Replacing the whole set destroys the old adapters, and a local social adapter stops
    // listening for visibility as it goes. The ad manager becomes null again.
    A() = Adapters{};
}

void GameServices::StartAll() {
    ISocialSdk& socialSdk = social();
    // An SDK that is already running only needs activating. Otherwise Init is called and
    // OnSocialInitComplete does the activating, so either path activates once.
    if (socialSdk.IsInitialized()) {
        socialSdk.ActivateApp();
    } else {
        socialSdk.Init(&OnSocialInitComplete, &OnGameVisibility);
    }

    AttributionConfig config;
    config.appToken = Const::adjustAppToken();
    config.environment = AttributionConfig::Environment::Production;
    config.allowSuppressLogLevel = true;
    config.logLevel = AttributionConfig::LogLevel::Debug;
    config.sendInBackground = true;
    attribution().Start(config);

    IAdMediationSdk& ads = adMediation();
    // The handler goes in before InitializeSdk, because an adapter may call it from inside that
    // call, as the local one does; set later, it would miss the notice.
    ads.SetOnSdkInitialized([] { engine::Log::Info("Ad mediation SDK initialised"); });
    ads.SetSdkKey(Const::MAXAppToken());
    ads.SetUserId(engine::Application::deviceUniqueIdentifier());
    ads.SetVerboseLogging(true);
    ads.InitializeSdk();

    analytics().Initialize();
}
