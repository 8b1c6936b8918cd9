/*
 * Turns JSON fields into vectors and colours, throwing on a wrong shape so that mistakes in
 * content are not hidden by the fallback, which serves absent fields only.
 */
#include "engine/ui/UiContent.h"

#include <stdexcept>

namespace engine::ui {

glm::vec2 ReadVec2(const nlohmann::json& f, const char* key, glm::vec2 fallback) {
    const auto it = f.find(key);
    if (it == f.end()) return fallback;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
        throw std::runtime_error(std::string("\"") + key + "\" must be an array of two numbers");
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

glm::vec4 ParseColor(const nlohmann::json& v) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            glm::vec4 c{0, 0, 0, 1};
            // Each step takes two hex digits after the '#': "#ff8000" gives 255, 128 and 0, so (1,
            // 0.502, 0), and alpha keeps its initial 1 unless a fourth pair follows.
            for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                const int byte = std::stoi(s.substr(i + 1, 2), nullptr, 16);
                c[int(i / 2)] = float(byte) / 255.0f;
            }
            return c;
        }
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        glm::vec4 c{0, 0, 0, 1};
        for (std::size_t i = 0; i < v.size(); ++i) c[int(i)] = v[i].get<float>();
        return c;
    }
    // Strings of another length or without '#' fall through to here too.
    throw std::runtime_error("a colour must be [r, g, b(, a)] in 0..1 or \"#rrggbb(aa)\", got " +
                             v.dump());
}

glm::vec4 ReadColor(const nlohmann::json& f, const char* key, glm::vec4 fallback) {
    const auto it = f.find(key);
    if (it == f.end()) return fallback;
    // ParseColor does not know the field, so its errors, and those of std::stoi and the JSON
    // library, are rethrown with the key in front.
    try {
        return ParseColor(*it);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("\"") + key + "\": " + e.what());
    }
}

}  // namespace engine::ui
