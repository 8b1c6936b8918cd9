// The built-in SDK adapters.
#include "game/services/LocalSdks.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

// Removes the listener because it is bound to this object, and a later notice would otherwise call
// into a destroyed adapter.
LocalSocialSdk::~LocalSocialSdk() {
    if (listening_) {
        engine::Application::RemoveVisibilityListener(
            engine::Bind(this, &LocalSocialSdk::OnVisibility));
    }
}

void LocalSocialSdk::ActivateApp() {
    ++activations_;
}

void LocalSocialSdk::Init(std::function<void()> onInitComplete,
                          std::function<void(bool)> onVisibility) {
    onVisibility_ = std::move(onVisibility);
    // A repeated Init replaces the visibility handler but adds no second listener, so one notice
    // is not relayed twice.
    if (!listening_) {
        engine::Application::AddVisibilityListener(
            engine::Bind(this, &LocalSocialSdk::OnVisibility));
        listening_ = true;
    }
    // Set before the completion callback runs, because that callback may ask IsInitialized, as the
    // one from GameServices does.
    initialized_ = true;
    engine::Log::Info("Social SDK: local adapter initialised");
    if (onInitComplete) onInitComplete();
}

void LocalSocialSdk::OnVisibility(bool visible) {
    if (onVisibility_) onVisibility_(visible);
}

void LocalAttributionSdk::Start(const AttributionConfig& config) {
    config_ = config;
    // A repeated Start takes the new configuration but keeps the host it already has, so no second
    // object is created.
    if (!host_) {
        engine::SceneObject* host = engine::SceneObject::Create("AttributionSdk");
        engine::DontDestroyOnLoad(host);
        host_ = host;
    }
    started_ = true;
    const bool production = config.environment == AttributionConfig::Environment::Production;
    engine::Log::Info(std::string("Attribution SDK: local adapter started, ") +
                      (production ? "production" : "sandbox") + " environment");
}

void LocalAdMediationSdk::InitializeSdk() {
    // The flag is set before the handler is called, so the handler already sees an initialised
    // SDK.
    initialized_ = true;
    engine::Log::Info("Ad mediation SDK: local adapter initialised");
    if (onInitialized_) onInitialized_();
}

void LocalAnalyticsSdk::Initialize() {
    initialized_ = true;
    engine::Log::Info("Analytics SDK: local adapter initialised");
}
