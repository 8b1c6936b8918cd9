// What the boot asks of the attribution SDK.
#pragma once

#include <string>

struct AttributionConfig {
    enum class Environment { Sandbox, Production };
    enum class LogLevel { Verbose, Debug, Info, Warn, Error, Suppress };

    std::string appToken;  // a secret: never logged
    Environment environment = Environment::Production;
    bool allowSuppressLogLevel = false;
    LogLevel logLevel = LogLevel::Info;
    bool sendInBackground = false;
};

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    // Creates the persistent object that hosts the SDK and starts it with the configuration.
    virtual void Start(const AttributionConfig& config) = 0;
    virtual bool IsStarted() const = 0;
};
