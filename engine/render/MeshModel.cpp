/*
 * Turns a parsed recipe into scene objects with renderers, and offers that as a content type.
 * Build walks the parts in file order, puts the first on the component's own object and finds or
 * creates a child for each other part. Existing children and renderers are reused, so building
 * again updates them instead of adding duplicates.
 */
#include "engine/render/MeshModel.h"

#include <map>

#include "engine/content/ComponentRegistry.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRecipe.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void MeshModel::Build(const std::string& recipeName, bool castShadow, const glm::vec4& tint) {
    model_ = recipeName;
    MeshLibrary& library = MeshLibrary::Get();
    // A bad recipe throws here, before any child is made.
    const MeshRecipe& recipe = library.Recipe(recipeName);
    std::map<std::string, SceneObject*> objects;
    for (std::size_t i = 0; i < recipe.parts.size(); ++i) {
        const MeshPart& part = recipe.parts[i];
        SceneObject* target = &sceneObject();
        if (i > 0) {
            // The lookup in objects relies on Parse accepting only parents that come earlier in
            // the list.
            SceneObject* parent = part.parent.empty() || part.parent == recipe.parts[0].name
                                      ? &sceneObject()
                                      : objects.at(part.parent);
            target = parent->Find(part.name);
            // Only a new child gets the recipe's layer and placement; an existing one keeps its
            // own.
            if (!target) {
                target = SceneObject::Create(part.name, parent);
                target->layer = sceneObject().layer;
                target->transform().localPosition = part.position;
                target->transform().localRotation = part.rotation;
            }
        }
        objects[part.name] = target;
        // A part without triangles remains as a bare object, which can still carry and move other
        // parts.
        if (part.mesh.indices.empty()) continue;
        MeshRenderer* r = target->GetComponent<MeshRenderer>();
        if (!r) r = target->AddComponent<MeshRenderer>();
        // The body uses the bare recipe name; "Crate" and "Crate/Body" would be two separate
        // entries in the store.
        r->mesh = library.Load(i == 0 ? recipeName : recipeName + "/" + part.name);
        r->tint = tint;
        if (castShadow) r->AddShadowMaterial();
    }
}

void MeshModel::AddBlobShadow(float diameter) {
    if (diameter <= 0) return;
    SceneObject* blob = sceneObject().Find("BlobShadow");
    if (!blob) blob = SceneObject::Create("BlobShadow", &sceneObject());
    blob->layer = sceneObject().layer;
    // Lifted slightly so the quad does not coincide with a floor at the object's origin and
    // flicker against it.
    blob->transform().localPosition = {0, 0.02f, 0};
    // The quad is 1 x 1 in XZ, so its scale is the diameter itself.
    blob->transform().localScale = {diameter, 1, diameter};
    MeshRenderer* r = blob->GetComponent<MeshRenderer>();
    if (!r) r = blob->AddComponent<MeshRenderer>();
    r->mesh = MeshLibrary::Get().Load("Quad");
    r->material().SetShader("BallShadow");
}

void MeshModel::RegisterContentType() {
    using nlohmann::json;
    ComponentRegistry::Register<MeshModel>(
        "MeshModel", [](MeshModel& m, const json& f, ContentContext&) {
            glm::vec4 tint(1.0f);
            if (const auto it = f.find("tint"); it != f.end()) tint = MeshRecipe::Color(*it);
            // "model" is required and at() throws without it; the other fields have defaults, and
            // a blobShadow of 0 adds nothing.
            m.Build(f.at("model").get<std::string>(), f.value("castShadow", true), tint);
            m.AddBlobShadow(f.value("blobShadow", 0.0f));
        });
}

}  // namespace engine
