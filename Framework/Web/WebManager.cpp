// The web-request manager of the registry.
#include "Framework/Web/WebManager.h"

#include "Framework/Core/SupportBehavior.h"

namespace Kestrel {

bool WebManager::IsInited() {
    return SupportBehavior::Exists();
}

}  // namespace Kestrel
