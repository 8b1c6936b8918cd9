// Registers the framework's component types with the content loader.
#pragma once

namespace Kestrel {

// Safe to call more than once.
void RegisterFrameworkComponents();

}  // namespace Kestrel
