// Field readers shared by the UI component types of scene and template files.
#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>

namespace engine::ui {

// [x, y]; `fallback` when the field is absent. A field of another shape throws naming it.
glm::vec2 ReadVec2(const nlohmann::json& f, const char* key, glm::vec2 fallback);
// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
glm::vec4 ReadColor(const nlohmann::json& f, const char* key, glm::vec4 fallback);
// Parses a colour value as ReadColor does.
glm::vec4 ParseColor(const nlohmann::json& value);

}  // namespace engine::ui
