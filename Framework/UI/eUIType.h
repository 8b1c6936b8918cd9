// The UI toolkit kind and the screen match mode the UI manager is built with.
#pragma once

namespace Kestrel {

enum class eUIType { LegacyUI = 0, CanvasUI = 1 };
enum class eUIMatchType { Dock = 0, Default = 1 };

}  // namespace Kestrel
