/*
 * Keeps the shared list of enabled mesh renderers that the scene renderer walks, and turns JSON
 * descriptions into renderers and their materials. Enabling and disabling edit that one list of
 * raw pointers, so a renderer has to leave it before it is destroyed. The content reader builds on
 * ReadMaterial and the material accessors, and applies its fields in a fixed order because a later
 * field can undo an earlier one.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/ComponentRegistry.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/ShaderCatalog.h"
#include "engine/render/TextureStore.h"

namespace engine {
namespace {

std::vector<MeshRenderer*>& EnabledList() {
    // A function-local static is built on first use, so the list exists however early a renderer
    // is enabled.
    static std::vector<MeshRenderer*> list;
    return list;
}

glm::vec4 Vec4(const nlohmann::json& v, const char* what) {
    if (!v.is_array() || (v.size() != 4 && v.size() != 3)) {
        throw std::runtime_error(std::string("\"") + what + "\" must be three or four numbers");
    }
    // Three numbers get a fourth of 1: [0.2, 0.4, 0.6] reads as an opaque colour, and a
    // three-number entry in "vectors" ends with w = 1.
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
            v.size() == 4 ? v[3].get<float>() : 1.0f};
}

}  // namespace

Material ReadMaterial(const nlohmann::json& f) {
    if (!f.is_object()) throw std::runtime_error("a material must be an object");
    // Shader names the catalog does not know draw as "Custom/Lit" (see ShaderCatalog).
    Material m(f.value("shader", std::string("Custom/Lit")));
    if (const auto it = f.find("color"); it != f.end()) m.SetColor("_Color", Vec4(*it, "color"));
    if (const auto it = f.find("texture"); it != f.end()) {
        const std::string name = it->get<std::string>();
        const TextureHandle t = TextureStore::Get().Find(name);
        // An unknown texture stops the load, unlike an unknown shader name, which falls back.
        if (!t) throw std::runtime_error("unknown texture \"" + name + "\"");
        m.SetTexture("_MainTex", t);
    }
    if (const auto it = f.find("textureOffset"); it != f.end()) {
        if (!it->is_array() || it->size() != 2) {
            throw std::runtime_error("\"textureOffset\" must be two numbers");
        }
        m.SetTextureOffset("_MainTex", {(*it)[0].get<float>(), (*it)[1].get<float>()});
    }
    if (const auto it = f.find("floats"); it != f.end()) {
        for (const auto& [name, v] : it->items()) m.SetFloat(name, v.get<float>());
    }
    if (const auto it = f.find("vectors"); it != f.end()) {
        for (const auto& [name, v] : it->items()) m.SetVector(name, Vec4(v, name.c_str()));
    }
    return m;
}

Material& MeshRenderer::material() {
    // The deque starts with one material, so it is empty only after a clear, for instance by
    // "materials": [].
    if (materials.empty()) materials.emplace_back("Custom/Lit");
    return materials.front();
}

const Material& MeshRenderer::material() const {
    static const Material none("Custom/Lit");
    return materials.empty() ? none : materials.front();
}

void MeshRenderer::AddShadowMaterial() {
    for (const Material& m : materials) {
        if (m.shader() == "Custom/RuntimeShadow") return;
    }
    // Appended at the back, so an existing first material stays the one material() returns.
    materials.emplace_back("Custom/RuntimeShadow");
}

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() {
    return EnabledList();
}

void MeshRenderer::OnEnable() {
    EnabledList().push_back(this);
}

void MeshRenderer::OnDisable() {
    auto& list = EnabledList();
    // Keeps the order of the rest. This and the push in OnEnable invalidate iterators, so no
    // renderer may be switched while Enabled() is being walked.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void MeshRenderer::RegisterContentType() {
    using nlohmann::json;
    ComponentRegistry::Register<MeshRenderer>(
        "MeshRenderer", [](MeshRenderer& r, const json& f, ContentContext& ctx) {
            if (const auto it = f.find("mesh"); it != f.end()) {
                r.mesh = MeshLibrary::Get().Load(it->get<std::string>());
            }
            if (const auto it = f.find("tint"); it != f.end()) r.tint = Vec4(*it, "tint");
            if (const auto it = f.find("shader"); it != f.end()) {
                r.material().SetShader(it->get<std::string>());
            }
            if (const auto it = f.find("materials"); it != f.end()) {
                // Drops the default material and whatever "shader" set just above, so "shader"
                // counts only when "materials" is absent.
                r.materials.clear();
                for (const json& m : *it) r.materials.push_back(ReadMaterial(m));
            }
            // Must come after "materials", whose clear would remove the shadow: one listed
            // material plus "castShadow" gives two.
            if (f.value("castShadow", false)) r.AddShadowMaterial();
        });
}

}  // namespace engine
