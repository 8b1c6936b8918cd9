/*
 * Forwards the install-referrer request to a replaceable plugin and keeps its answer. Answers come
 * back through Update, which polls the plugin and passes each one to OnPluginMessage.
 */
#include "game/services/AndroidBridgeManager.h"

#include "engine/core/Log.h"

AndroidBridgeManager::AndroidBridgeManager() : plugin_(std::make_unique<LocalBridgePlugin>()) {}

void AndroidBridgeManager::SetPlugin(std::unique_ptr<BridgePlugin> plugin) {
    // A null plugin is ignored and the current one kept, so the unchecked calls through plugin_
    // stay valid.
    if (plugin) plugin_ = std::move(plugin);
}

void AndroidBridgeManager::RequestInstallReferrer() {
    plugin_->RequestInstallReferrer(kReferrerCallback);
}

void AndroidBridgeManager::OnPluginMessage(const std::string& callback, const std::string& value) {
    if (callback != kReferrerCallback) {
        engine::Log::Error("AndroidBridgeManager: no callback named \"" + callback + "\"");
        return;
    }
    // Both fields are set before the listeners run, so a listener that reads them sees the new
    // answer.
    installReferrer = value;
    hasInstallReferrer = true;
    for (const auto& listener : onInstallReferrer) listener(value);
}

void AndroidBridgeManager::Update() {
    plugin_->Poll([this](const std::string& callback, const std::string& value) {
        OnPluginMessage(callback, value);
    });
}
