/*
 * Keeps a shared list of enabled directional lights and packs a light's settings into the
 * LightSetup used for drawing. OnEnable appends to the list and OnDisable removes from it, so
 * Main, which returns the front, moves on to the next light when the current one is disabled.
 */
#include "engine/render/DirectionalLight.h"

#include <algorithm>
#include <vector>

#include "engine/content/ComponentRegistry.h"

namespace engine {
namespace {

std::vector<DirectionalLight*>& Lights() {
    static std::vector<DirectionalLight*> lights;
    return lights;
}

// A missing key keeps the fallback. Elements past the third are ignored, so a four-number colour
// is accepted.
glm::vec3 Rgb(const nlohmann::json& f, const char* key, glm::vec3 fallback) {
    const auto it = f.find(key);
    if (it == f.end()) return fallback;
    if (!it->is_array() || it->size() < 3) {
        throw std::runtime_error(std::string("\"") + key + "\" must be three numbers");
    }
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

}  // namespace

LightSetup DirectionalLight::Setup() const {
    LightSetup s;
    s.direction = transform().forward();
    // Intensity scales the direct light only; the ambient term and fog colour pass through
    // unchanged.
    s.color = color * intensity;
    s.ambient = ambient;
    s.fogColor = fogColor;
    s.fogStart = fogStart;
    s.fogEnd = fogEnd;
    return s;
}

DirectionalLight* DirectionalLight::Main() {
    return Lights().empty() ? nullptr : Lights().front();
}

void DirectionalLight::OnEnable() {
    // A light enabled again goes to the back, so it does not regain first place while others are
    // enabled.
    Lights().push_back(this);
}

void DirectionalLight::OnDisable() {
    auto& l = Lights();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

void DirectionalLight::RegisterContentType() {
    using nlohmann::json;
    ComponentRegistry::Register<DirectionalLight>(
        "DirectionalLight", [](DirectionalLight& l, const json& f, ContentContext&) {
            l.color = Rgb(f, "color", l.color);
            l.intensity = f.value("intensity", l.intensity);
            l.ambient = Rgb(f, "ambient", l.ambient);
            l.fogColor = Rgb(f, "fogColor", l.fogColor);
            l.fogStart = f.value("fogStart", l.fogStart);
            l.fogEnd = f.value("fogEnd", l.fogEnd);
        });
}

}  // namespace engine
