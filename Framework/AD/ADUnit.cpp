/*
 * Hooks a unit into its adapter's shown, loaded and close lists until Dispose, and supplies the
 * retry delay and log line for the subclasses.
 */
#include "Framework/AD/ADUnit.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "Framework/Core/TypeName.h"
#include "engine/core/Log.h"

namespace Kestrel {

ADUnit::ADUnit(std::string id, BaseADHandler* adHandler)
    : unitId(std::move(id)), handler(adHandler), handlerRef(adHandler) {
    handler->AddShownCb(engine::Bind(this, &ADUnit::OnShow));
    handler->AddLoadedCb(engine::Bind(this, &ADUnit::OnLoaded));
    handler->AddRewardVideoCloseCb(engine::Bind(this, &ADUnit::OnClose));
}

void ADUnit::Dispose() {
    // The raw handler pointer is used below, so it must be checked through handlerRef first.
    if (!handlerRef) return;
    handler->RemoveShownCb(engine::Bind(this, &ADUnit::OnShow));
    handler->RemoveLoadedCb(engine::Bind(this, &ADUnit::OnLoaded));
    handler->RemoveCloseCb(engine::Bind(this, &ADUnit::OnClose));
}

float ADUnit::RetryDelay(int attempt) {
    // Attempt 3 gives 2^3 = 8 seconds; attempt 9 is capped to 6 and gives 64.
    return std::ldexp(1.0f, std::min(kMaxRetryExponent, attempt));
}

void ADUnit::Log(const std::string& kind, const std::string& step) const {
    engine::Log::Info("=" + kind + "_Log" + RuntimeTypeName(typeid(*handler)) + ":" + step);
}

}  // namespace Kestrel
