// The four outside SDKs the boot starts, behind adapters that tests or a platform build replace.
#pragma once

#include <memory>

#include "game/services/IAdMediationSdk.h"
#include "game/services/IAnalyticsSdk.h"
#include "game/services/IAttributionSdk.h"
#include "game/services/ISocialSdk.h"

class GameADManager;
namespace Kestrel {
class SimulatedADHandler;
struct SimulatedAdConfig;
}  // namespace Kestrel

class GameServices {
public:
    // The adapters in use; the built-in local ones unless replaced.
    static ISocialSdk& social();
    static IAttributionSdk& attribution();
    static IAdMediationSdk& adMediation();
    static IAnalyticsSdk& analytics();

    static void SetSocial(std::unique_ptr<ISocialSdk> sdk);
    static void SetAttribution(std::unique_ptr<IAttributionSdk> sdk);
    static void SetAdMediation(std::unique_ptr<IAdMediationSdk> sdk);
    static void SetAnalytics(std::unique_ptr<IAnalyticsSdk> sdk);
    // Back to fresh local adapters (tests, a new run).
    static void Reset();

    // The game's ad manager, or null when no ad adapter is configured (the shipped game: the
    // HUD's ad button is hidden then).
    static GameADManager* ads();
    static bool HasAdAdapter() { return ads() != nullptr; }
    // Configures the local simulated ad adapter (--dev runs, tests) on a persistent object
    // "SimulatedAds", with one unit id per kind, and starts the ad manager on it.
    static Kestrel::SimulatedADHandler& UseSimulatedAds(const Kestrel::SimulatedAdConfig& config);

    // Starts social, attribution, ad mediation and analytics, in that order. While the game is
    // hidden the global time scale is 0; when it is shown again, 1. Tokens come from Const.
    static void StartAll();
};
