/*
 * Turns JSON descriptions into object trees in two passes inside one world batch. The first pass
 * creates objects and components, expanding templates in place, and queues a PendingRead for each
 * component entry. The second, RunReads, passes the queued fields to the component readers in
 * order, when every object already exists and paths can resolve. If either pass throws, the
 * objects added so far are marked for destruction before the batch ends and the error goes on to
 * the caller.
 */
#include "engine/content/ContentLoader.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/JsonVector.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/physics/Layers.h"

namespace engine {
namespace {

using nlohmann::json;

// Parsed files by path relative to the assets, without ".json". References to the values stay
// valid while others are added, which nested templates depend on: they may add entries while an
// outer one is being walked.
std::unordered_map<std::string, json>& TemplateCache() {
    static std::unordered_map<std::string, json> cache;
    return cache;
}

// A component entry waiting for the second pass. `fields` points into the JSON being built, either
// the caller's or a cached template, so that JSON must stay alive and unchanged until RunReads has
// finished.
struct PendingRead {
    std::string type;
    Ref<Component> component;
    const json* fields;
    std::string objectPath;
    // The template instance the fields were written in: their object paths resolve from it
    // first. Null for objects written in the file itself.
    Ref<SceneObject> base;
};

// Names from the root down, joined with "/": a Wheel under Mill gives "Mill/Wheel". Used for error
// texts.
std::string PathOf(const SceneObject& o) {
    std::string path = o.name();
    for (const SceneObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// Changes only what the description mentions; absent fields keep the object's present values. That
// lets the same function set up new objects and lay instance changes over a template.
void ApplyCommon(const json& d, SceneObject& o, const std::string& source) {
    // The name goes first so that the error location built below already uses it.
    if (auto it = d.find("name"); it != d.end()) o.SetName(it->get<std::string>());
    if (auto it = d.find("layer"); it != d.end()) {
        // A number is used as the layer itself, while a name is looked up through Layers.
        o.layer = it->is_number() ? it->get<int>() : Layers::Define(it->get<std::string>());
    }
    if (auto it = d.find("tag"); it != d.end()) o.tag = it->get<std::string>();
    Transform& t = o.transform();
    const std::string where = source + ": object \"" + PathOf(o) + "\"";
    t.localPosition = JsonVector::Field<3>(d, "position", t.localPosition, where);
    if (d.contains("rotation")) {
        t.SetLocalEulerAngles(JsonVector::Read<3>(d["rotation"], "rotation", where));
    }
    t.localScale = JsonVector::Field<3>(d, "scale", t.localScale, where);
}

const json& TemplateJson(const std::string& relativePath) {
    auto& cache = TemplateCache();
    auto it = cache.find(relativePath);
    if (it == cache.end()) {
        // The file is read before the entry is added, so one that fails to load or parse is not
        // cached.
        it = cache
                 .emplace(relativePath,
                          ContentLoader::ReadJson(Paths::AssetsDir() / (relativePath + ".json")))
                 .first;
    }
    return it->second;
}

// Templates being expanded right now, outermost first: one that contains itself is an error,
// not an endless recursion.
std::vector<std::string>& TemplatesInProgress() {
    static std::vector<std::string> names;
    return names;
}

SceneObject* BuildTree(const json& d, SceneObject* parent, const std::string& source,
                       std::vector<PendingRead>& reads);

// Expands a template under `parent`. From here on errors name the template's own file, while the
// self-containment error names the file that asked for it.
SceneObject* BuildTemplate(const std::string& name, SceneObject* parent, const std::string& source,
                           std::vector<PendingRead>& reads) {
    auto& inProgress = TemplatesInProgress();
    // If A uses B and B uses A, the list holds A, B when A comes up again, and the build stops
    // there.
    if (std::find(inProgress.begin(), inProgress.end(), name) != inProgress.end()) {
        throw std::runtime_error(source + ": template \"" + name + "\" contains itself");
    }
    // Read before the name is pushed, so a missing file has nothing to undo.
    const json& t = TemplateJson(std::string(ContentLoader::kTemplateFolder) + "/" + name);
    inProgress.push_back(name);
    try {
        SceneObject* o = BuildTree(
            t, parent, std::string(ContentLoader::kTemplateFolder) + "/" + name + ".json", reads);
        inProgress.pop_back();
        return o;
    } catch (...) {
        // Without this, a failed template would stay listed and its next use would be reported as
        // containing itself.
        inProgress.pop_back();
        throw;
    }
}

// Adds the described components to `o`. With `merge`, an entry whose type the object already has
// (from its template) is read again over it instead of adding a second one.
void AddComponents(const json& list, SceneObject& o, const std::string& source,
                   std::vector<PendingRead>& reads, bool merge) {
    for (const json& c : list) {
        const std::string type = c.value("type", std::string());
        if (!ComponentRegistry::Has(type)) {
            throw std::runtime_error(source + ": unknown component type \"" + type +
                                     "\" on object \"" + PathOf(o) + "\"");
        }
        // Looks through the queued reads rather than the object, so it matches components
        // described so far in this build. The loop does not stop at a match, and the last one
        // counts.
        Component* existing = nullptr;
        if (merge) {
            for (const PendingRead& r : reads) {
                Component* rc = r.component.get();
                if (r.type == type && rc && &rc->sceneObject() == &o) existing = rc;
            }
        }
        Component* comp = existing ? existing : ComponentRegistry::Create(type, o);
        // A merged component is queued twice, template entry first. Its reader runs once for each,
        // so with volume 0.5 in the template and 0.8 in the instance, 0.8 is read last and stays.
        // The empty base is filled in by BuildFields where a template is involved.
        reads.push_back({type, Ref<Component>(comp), &c, PathOf(o), {}});
    }
}

// The changes a template instance makes to one of its objects: placement, activity, merged
// components and extra children.
void ApplyInstanceChanges(const json& d, SceneObject& o, const std::string& source,
                          std::vector<PendingRead>& reads) {
    if (auto it = d.find("components"); it != d.end()) AddComponents(*it, o, source, reads, true);
    if (auto it = d.find("children"); it != d.end()) {
        // Children are added to those the template already has, not matched with them by name.
        for (const json& child : *it) BuildTree(child, &o, source, reads);
    }
}

// Builds one object, either as a template instance or from scratch. For an instance the order is
// template, its components and children, the overrides, then the common fields written beside
// "template". Later steps win, so those fields also beat an override with an empty path.
SceneObject* BuildFields(const json& d, SceneObject* parent, const std::string& source,
                         std::vector<PendingRead>& reads) {
    SceneObject* o = nullptr;
    if (auto it = d.find("template"); it != d.end()) {
        // Marks where this template's reads begin, so that only they get this instance as their
        // base.
        const std::size_t firstRead = reads.size();
        o = BuildTemplate(it->get<std::string>(), parent, source, reads);
        for (std::size_t i = firstRead; i < reads.size(); ++i) {
            // Reads that already have a base came from a template nested inside this one and keep
            // that inner instance, which was finished first.
            if (!reads[i].base) reads[i].base = Ref<SceneObject>(o);
        }
        const std::size_t firstOverride = reads.size();
        ApplyInstanceChanges(d, *o, source, reads);
        if (auto ov = d.find("overrides"); ov != d.end()) {
            for (const json& change : *ov) {
                const std::string path = change.value("path", std::string());
                // Paths are relative to the instance; an empty one means the instance itself.
                SceneObject* target = path.empty() ? o : o->Find(path);
                if (!target) {
                    throw std::runtime_error(source + ": override path \"" + path +
                                             "\" is not in template instance \"" + PathOf(*o) +
                                             "\"");
                }
                ApplyCommon(change, *target, source);
                ApplyInstanceChanges(change, *target, source, reads);
                // Applied after the target's own changes, as is the object's own "active" further
                // down.
                if (auto a = change.find("active"); a != change.end()) {
                    target->SetActive(a->get<bool>());
                }
            }
        }
        // Paths in the instance's own changes also resolve from the instance first.
        for (std::size_t i = firstOverride; i < reads.size(); ++i) {
            if (!reads[i].base) reads[i].base = Ref<SceneObject>(o);
        }
    } else {
        o = SceneObject::Create(d.value("name", std::string("GameObject")), parent);
        if (auto components = d.find("components"); components != d.end())
            AddComponents(*components, *o, source, reads, false);
        if (auto children = d.find("children"); children != d.end()) {
            for (const json& child : *children) BuildTree(child, o, source, reads);
        }
    }
    // Runs after the template is expanded, so the instance's name and placement replace those of
    // the template's root.
    ApplyCommon(d, *o, source);
    if (auto it = d.find("active"); it != d.end()) o->SetActive(it->get<bool>());
    return o;
}

SceneObject* BuildTree(const json& d, SceneObject* parent, const std::string& source,
                       std::vector<PendingRead>& reads) {
    if (!d.is_object()) throw std::runtime_error(source + ": an object entry is not a JSON object");
    // Each level of nesting has this handler, but the innermost turns the JSON error into a
    // runtime_error, which outer levels let through. The message therefore names one file, the one
    // holding the bad field.
    try {
        return BuildFields(d, parent, source, reads);
    } catch (const json::exception& e) {
        // A field of the wrong kind ("position": "up"): name the file it is in.
        throw std::runtime_error(source + ": " + e.what());
    }
}

// Marks for destruction what a failed build left behind: the objects added under `parent` (or
// to the active scene) since it held `before` of them.
void DestroyAddedSince(SceneObject* parent, std::size_t before) {
    // Collected before anything is destroyed, so changes to the child list cannot upset the walk.
    std::vector<SceneObject*> added;
    if (parent) {
        // Relies on new children being added at the end: with 3 before and 5 now, children 3 and 4
        // go.
        for (std::size_t i = before; i < parent->childCount(); ++i)
            added.push_back(parent->GetChild(i));
    } else {
        const auto& roots = World::Get().ActiveScene().roots();
        for (std::size_t i = before; i < roots.size(); ++i) added.push_back(roots[i].get());
    }
    for (SceneObject* o : added) Destroy(o);
}

// Must be taken before building, with the same parent and the same active scene that
// DestroyAddedSince will see.
std::size_t CountUnder(SceneObject* parent) {
    return parent ? parent->childCount() : World::Get().ActiveScene().roots().size();
}

void RunReads(std::vector<PendingRead>& reads, ContentContext& ctx, SceneObject* fileRoot) {
    for (auto& r : reads) {
        Component* c = r.component.get();
        // An earlier reader may have caused this component to go away, so its read is skipped.
        if (!c) continue;
        try {
            // Set anew for each read, because entries from different templates resolve paths from
            // different objects.
            ctx.SetRoot(r.base ? r.base.get() : fileRoot);
            ComponentRegistry::Read(r.type, *c, *r.fields, ctx);
        } catch (const std::exception& e) {
            // Adds the component type and object path to whatever the reader threw. The path was
            // recorded when the entry was queued, so it does not show a later rename.
            throw std::runtime_error(ctx.source() + ": component \"" + r.type + "\" on \"" +
                                     r.objectPath + "\": " + e.what());
        }
    }
}

}  // namespace

json ContentLoader::ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot open file");
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
        return json::parse(buffer.str());
    } catch (const json::parse_error& e) {
        throw std::runtime_error(file.string() + ": not valid JSON: " + e.what());
    }
}

std::filesystem::path ContentLoader::ScenePath(const std::string& sceneName) {
    return Paths::AssetsDir() / "Scenes" / (sceneName + ".json");
}

bool ContentLoader::SceneExists(const std::string& sceneName) {
    // An empty name would otherwise ask for a file called just ".json".
    return !sceneName.empty() && std::filesystem::is_regular_file(ScenePath(sceneName));
}

SceneObject* ContentLoader::Build(const json& description, SceneObject* parent,
                                  const std::string& source) {
    World& world = World::Get();
    std::vector<PendingRead> reads;
    const std::size_t before = CountUnder(parent);
    // Each BeginBatch needs one EndBatch, so both the normal and the failing path end it.
    world.BeginBatch();
    SceneObject* root = nullptr;
    try {
        root = BuildTree(description, parent, source, reads);
        // No scene is given, so paths resolve only within the objects built here.
        ContentContext ctx(source, root, nullptr);
        RunReads(reads, ctx, root);
    } catch (...) {
        // Destroyed before the batch ends, so no half-read component is woken.
        DestroyAddedSince(parent, before);
        world.EndBatch();
        throw;
    }
    world.EndBatch();
    return root;
}

SceneObject* ContentLoader::Instantiate(const std::string& templateName, SceneObject* parent) {
    return InstantiateFile(std::string(kTemplateFolder) + "/" + templateName, parent);
}

SceneObject* ContentLoader::InstantiateFile(const std::string& relativePath, SceneObject* parent) {
    // The cached JSON is used in place for the whole build. The outermost template is not on the
    // in-progress list, so one that contains itself is caught one level further down.
    return Build(TemplateJson(relativePath), parent, relativePath + ".json");
}

void ContentLoader::BuildScene(const json& sceneFile, Scene& scene, const std::string& source) {
    World& world = World::Get();
    std::vector<PendingRead> reads;
    // Counts the roots of the active scene, so that a failed load removes only what it added and
    // leaves earlier roots alone.
    const std::size_t before = CountUnder(nullptr);
    world.BeginBatch();
    try {
        const auto it = sceneFile.find("objects");
        if (it == sceneFile.end() || !it->is_array()) {
            throw std::runtime_error(source + ": a scene needs an \"objects\" array");
        }
        // New roots go to the active scene, which the caller made `scene`.
        for (const json& d : *it) BuildTree(d, nullptr, source, reads);
        // With no file root, entries written directly in the scene resolve from the scene, while
        // those with a template base try that first and then the scene.
        ContentContext ctx(source, nullptr, &scene);
        RunReads(reads, ctx, nullptr);
    } catch (...) {
        DestroyAddedSince(nullptr, before);
        world.EndBatch();
        throw;
    }
    world.EndBatch();
}

// Later uses read the files again. Not to be called during a build, whose queued reads point into
// this cache.
void ContentLoader::ClearCache() {
    TemplateCache().clear();
}

}  // namespace engine
