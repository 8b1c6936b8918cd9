// One configured ad unit of the mediation SDK, listening to its adapter's notices.
#pragma once

#include <string>

#include "Framework/AD/BaseADHandler.h"
#include "engine/core/Ref.h"

namespace Kestrel {

class ADUnit {
public:
    // Registers OnShow, OnLoaded and OnClose with the handler; Dispose removes them.
    ADUnit(std::string unitId, BaseADHandler* handler);
    virtual ~ADUnit() = default;
    ADUnit(const ADUnit&) = delete;
    ADUnit& operator=(const ADUnit&) = delete;

    virtual void Dispose();
    virtual void OnShow(const std::string& id, bool ok) {}
    virtual void OnClose(const std::string& id) {}
    virtual void OnLoaded(const std::string& id, bool ok) {}
    virtual bool IsReady() = 0;
    virtual void Preload() = 0;

    std::string unitId;
    BaseADHandler* handler;
    // Reads null once the handler's object is gone; Dispose then has nothing to unhook.
    engine::Ref<BaseADHandler> handlerRef;

    // The longest wait between two load attempts, in seconds: 2^6.
    static constexpr int kMaxRetryExponent = 6;
    // 2^min(6, attempt) seconds: 2, 4, 8 ... 64.
    static float RetryDelay(int attempt);

protected:
    // Registration is done by the constructor; subclasses with more notices add theirs.
    void Log(const std::string& kind, const std::string& step) const;
};

}  // namespace Kestrel
