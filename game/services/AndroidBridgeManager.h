// The install-referrer bridge: asks the platform plugin where the game was installed from and
// keeps the answer. The game never creates it; a build that wants the referrer calls
// AndroidBridgeManager::inst()->RequestInstallReferrer() and reads installReferrer once
// hasInstallReferrer is true (or listens to onInstallReferrer).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Framework/Core/MonoSingleton.h"
#include "game/services/BridgePlugin.h"

class AndroidBridgeManager : public MonoSingleton<AndroidBridgeManager> {
public:
    // The callback name the plugin answers the referrer request with.
    static constexpr const char* kReferrerCallback = "OnInstallReferrer";

    std::string installReferrer;
    bool hasInstallReferrer = false;
    std::vector<std::function<void(const std::string&)>> onInstallReferrer;

    AndroidBridgeManager();
    // Replaces the plugin (LocalBridgePlugin by default); not null.
    void SetPlugin(std::unique_ptr<BridgePlugin> plugin);

    void RequestInstallReferrer();
    // A plugin's answer by callback name; an unknown name is logged and ignored.
    void OnPluginMessage(const std::string& callback, const std::string& value);

protected:
    void Update() override;

private:
    std::unique_ptr<BridgePlugin> plugin_;
};
