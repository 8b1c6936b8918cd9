#include "game/services/BridgePlugin.h"

#include "engine/io/Settings.h"

void LocalBridgePlugin::RequestInstallReferrer(const std::string& callback) {
    ready_.emplace_back(callback, engine::Settings::Get(kReferrerSetting, ""));
}

void LocalBridgePlugin::Poll(const Receiver& receiver) {
    // The receiver may ask again; its new requests wait for the next poll.
    std::vector<std::pair<std::string, std::string>> answers;
    answers.swap(ready_);
    for (const auto& [callback, value] : answers) receiver(callback, value);
}
