// Where a banner ad sits, and the ad SDK families an adapter may stand for.
#pragma once

namespace Kestrel {

enum class eBannerADPosition { Top = 0, Bottom = 1 };

enum class eADPlatformType { GP = 0, Family1 = 1, Family2 = 2, Family3 = 3, Any = 4 };

}  // namespace Kestrel
