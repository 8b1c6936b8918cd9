// Registers the UI component types for scene and template files.
#pragma once

namespace engine {

void RegisterUiContentTypes();

}  // namespace engine
