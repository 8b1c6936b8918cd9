// The built-in SDK adapters: they make no network call; each logs one line on start and reports
// itself initialised. The social adapter relays the engine's visibility notices.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/services/IAdMediationSdk.h"
#include "game/services/IAnalyticsSdk.h"
#include "game/services/IAttributionSdk.h"
#include "game/services/ISocialSdk.h"

class LocalSocialSdk : public ISocialSdk {
public:
    ~LocalSocialSdk() override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;
    // Listens to engine::Application's visibility notices and hands them to onVisibility.
    void Init(std::function<void()> onInitComplete,
              std::function<void(bool isGameShown)> onVisibility) override;
    int activations() const { return activations_; }

private:
    void OnVisibility(bool visible);

    bool initialized_ = false;
    bool listening_ = false;
    int activations_ = 0;
    std::function<void(bool)> onVisibility_;
};

class LocalAttributionSdk : public IAttributionSdk {
public:
    // Creates the persistent object "AttributionSdk" and logs the environment (not the token).
    void Start(const AttributionConfig& config) override;
    bool IsStarted() const override { return started_; }
    const AttributionConfig& config() const { return config_; }
    engine::SceneObject* host() const { return host_.get(); }

private:
    bool started_ = false;
    AttributionConfig config_;
    engine::Ref<engine::SceneObject> host_;
};

class LocalAdMediationSdk : public IAdMediationSdk {
public:
    void SetSdkKey(const std::string& key) override { hasKey_ = !key.empty(); }
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void SetVerboseLogging(bool on) override { verbose_ = on; }
    void SetOnSdkInitialized(std::function<void()> handler) override {
        onInitialized_ = std::move(handler);
    }
    // Logs one line and reports the initialisation at once.
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }
    const std::string& userId() const { return userId_; }
    bool verbose() const { return verbose_; }
    bool hasKey() const { return hasKey_; }

private:
    bool initialized_ = false;
    bool hasKey_ = false;
    bool verbose_ = false;
    std::string userId_;
    std::function<void()> onInitialized_;
};

class LocalAnalyticsSdk : public IAnalyticsSdk {
public:
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }

private:
    bool initialized_ = false;
};
