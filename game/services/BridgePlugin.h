// The platform side of AndroidBridgeManager: a plugin that answers requests by a named callback,
// later, on the frame loop (as a phone's plugin answers from its own thread, queued to the main
// one). LocalBridgePlugin is the plugin of this build: the install referrer is the setting
// SOLEMILL_INSTALL_REFERRER (environment or settings.ini), empty when it is not set.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class BridgePlugin {
public:
    // Receives one answer: the callback's name and its text.
    using Receiver = std::function<void(const std::string& callback, const std::string& value)>;

    virtual ~BridgePlugin() = default;
    // Asks for the install referrer; the answer goes to `callback` at a later Poll.
    virtual void RequestInstallReferrer(const std::string& callback) = 0;
    // Delivers the answers that are ready, oldest first.
    virtual void Poll(const Receiver& receiver) = 0;
};

class LocalBridgePlugin final : public BridgePlugin {
public:
    static constexpr const char* kReferrerSetting = "SOLEMILL_INSTALL_REFERRER";

    void RequestInstallReferrer(const std::string& callback) override;
    void Poll(const Receiver& receiver) override;

private:
    std::vector<std::pair<std::string, std::string>> ready_;
};
