// Animation controllers as data: parameters, clips with keyframes and events, states, transitions.
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/content/ContentLoader.h"
#include "engine/content/JsonVector.h"
#include "engine/io/Paths.h"

namespace engine {

namespace {

// Turns controller JSON into a checked AnimatorController and evaluates its curves. Load finds the
// file, FromJson builds the data, and a cache keeps the result for later calls with the same path.
// Parameters and clips are read before states, and states before transitions, because the later
// kinds name the earlier ones and those names are resolved to indexes on the spot. A broken rule
// throws with the source name, so no half-built controller is returned; Animator relies on the
// indexes and clip lengths stored here.
[[noreturn]] void Fail(const std::string& source, const std::string& problem) {
    throw std::runtime_error(source + ": " + problem);
}

std::string ReadName(const nlohmann::json& j, const char* key, const std::string& source,
                     const std::string& what) {
    // The key is checked before it is read, since operator[] on a const JSON object must not be
    // given a missing key.
    if (!j.is_object() || !j.contains(key) || !j[key].is_string()) {
        Fail(source, what + " needs a text \"" + key + "\"");
    }
    return j[key].get<std::string>();
}

float ReadNumber(const nlohmann::json& j, const char* key, float fallback,
                 const std::string& source, const std::string& what) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number()) Fail(source, what + " \"" + key + "\" is not a number");
    return j[key].get<float>();
}

AnimationClip ReadClip(const nlohmann::json& j, const std::string& source) {
    AnimationClip clip;
    clip.name = ReadName(j, "name", source, "clip");
    const std::string what = "clip \"" + clip.name + "\"";
    clip.length = ReadNumber(j, "length", 1.0f, source, what);
    // Animator divides by the length and takes fmod with it, so 0 must not get through; written as
    // a negation, the test also rejects NaN.
    if (!(clip.length > 0.0f)) Fail(source, what + " has a length that is not above 0");
    clip.loop = j.value("loop", true);
    for (const auto& c : j.value("curves", nlohmann::json::array())) {
        AnimationCurve curve;
        curve.path = c.value("path", "");
        std::string property = ReadName(c, "property", source, what + " curve");
        if (property == "localPosition") {
            curve.property = AnimatedProperty::LocalPosition;
        } else if (property == "localEulerAngles") {
            curve.property = AnimatedProperty::LocalEulerAngles;
        } else if (property == "localScale") {
            curve.property = AnimatedProperty::LocalScale;
        } else {
            Fail(source, what + " animates unknown property \"" + property + "\"");
        }
        for (const auto& k : c.value("keys", nlohmann::json::array())) {
            float time = ReadNumber(k, "time", 0.0f, source, what + " key");
            if (!k.contains("value")) Fail(source, what + " key has no \"value\"");
            curve.keys.push_back(
                {time, JsonVector::Read<3>(k["value"], what + " key value", source)});
        }
        // Evaluate gives zero for a curve without keys, which would collapse a scale to nothing.
        if (curve.keys.empty()) Fail(source, what + " has a curve without keys");
        // Evaluate searches the keys by time. The sort is stable, so keys at the same time keep
        // their file order: with keys at 0, 1, 1 and 2, the value runs towards the first key at 1
        // and goes on from the second.
        std::stable_sort(curve.keys.begin(), curve.keys.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        clip.curves.push_back(std::move(curve));
    }
    for (const auto& e : j.value("events", nlohmann::json::array())) {
        float time = ReadNumber(e, "time", 0.0f, source, what + " event");
        // FireEvents adds whole cycles to this time, so an event beyond the length would fall into
        // a later cycle.
        if (time < 0.0f || time > clip.length) {
            Fail(source, what + " has an event outside 0 to its length");
        }
        clip.events.push_back({time, ReadName(e, "name", source, what + " event")});
    }
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return clip;
}

}  // namespace

glm::vec3 AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return glm::vec3(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than time. The two returns above rule out both ends, so the key
    // before it exists as well.
    auto hi = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    // Keys at 1 and 3 with a time of 1.5 give 0.25.
    float f = span > 0.0f ? (time - lo->time) / span : 1.0f;
    // Each component is blended on its own, angles too: from 350 to 10 degrees the halfway value
    // is 180, the long way round.
    return lo->value + (hi->value - lo->value) * f;
}

int AnimatorController::ParameterIndex(const std::string& name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return int(i);
    }
    return -1;
}

int AnimatorController::StateIndex(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return int(i);
    }
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& json,
                                                                       const std::string& source) {
    if (!json.is_object()) Fail(source, "an animator controller must be a JSON object");
    auto c = std::make_shared<AnimatorController>();
    for (const auto& p : json.value("parameters", nlohmann::json::array())) {
        AnimatorParameter param;
        param.name = ReadName(p, "name", source, "parameter");
        std::string type = p.value("type", "bool");
        if (type != "bool" && type != "float") {
            Fail(source, "parameter \"" + param.name + "\" has unknown type \"" + type + "\"");
        }
        param.isFloat = type == "float";
        if (p.contains("default")) {
            const auto& d = p["default"];
            // Both kinds of parameter are kept as floats, so a default of true becomes 1, the form
            // Animator tests against 0.
            param.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : d.get<float>();
        }
        c->parameters.push_back(param);
    }
    std::map<std::string, int> clipIndex;
    for (const auto& j : json.value("clips", nlohmann::json::array())) {
        c->clips.push_back(ReadClip(j, source));
        // A later clip of the same name takes over the entry, unlike ParameterIndex and
        // StateIndex, which find the first.
        clipIndex[c->clips.back().name] = int(c->clips.size()) - 1;
    }
    for (const auto& s : json.value("states", nlohmann::json::array())) {
        AnimatorState state;
        state.name = ReadName(s, "name", source, "state");
        const std::string what = "state \"" + state.name + "\"";
        if (s.contains("clip")) {
            auto it = clipIndex.find(s["clip"].get<std::string>());
            if (it == clipIndex.end()) Fail(source, what + " plays a clip that is not defined");
            state.clip = it->second;
        }
        state.speed = ReadNumber(s, "speed", 1.0f, source, what);
        if (s.contains("speedParameter")) {
            state.speedParameter = c->ParameterIndex(s["speedParameter"].get<std::string>());
            if (state.speedParameter < 0 || !c->parameters[state.speedParameter].isFloat) {
                Fail(source, what + " takes its speed from a float parameter that is not defined");
            }
        }
        c->states.push_back(state);
    }
    // Animator enters the default state as soon as it gets a controller and indexes states with
    // it, so an empty list cannot be allowed.
    if (c->states.empty()) Fail(source, "an animator controller needs at least one state");
    if (json.contains("defaultState")) {
        c->defaultState = c->StateIndex(json["defaultState"].get<std::string>());
        if (c->defaultState < 0) Fail(source, "the default state is not defined");
    }
    for (const auto& t : json.value("transitions", nlohmann::json::array())) {
        AnimatorTransition transition;
        std::string from = ReadName(t, "from", source, "transition");
        std::string to = ReadName(t, "to", source, "transition");
        // Step reads -1 as any state, but StateIndex also returns -1 for an unknown name; the
        // check below therefore looks at the text as well.
        transition.from = from == "Any" ? -1 : c->StateIndex(from);
        transition.to = c->StateIndex(to);
        transition.exitAtEnd = t.value("exitAtEnd", false);
        if ((from != "Any" && transition.from < 0) || transition.to < 0) {
            Fail(source, "transition " + from + " -> " + to + " names an undefined state");
        }
        for (const auto& cond : t.value("conditions", nlohmann::json::array())) {
            int p = c->ParameterIndex(ReadName(cond, "parameter", source, "condition"));
            // Step tests a parameter only for zero or not zero, so float parameters are refused as
            // conditions.
            if (p < 0 || c->parameters[p].isFloat) {
                Fail(source, "transition " + from + " -> " + to +
                                 " tests a bool parameter that is not defined");
            }
            transition.conditions.push_back({p, cond.value("value", true)});
        }
        // File order is priority: Step takes the first transition that holds.
        c->transitions.push_back(std::move(transition));
    }
    return c;
}

namespace {
std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
    return cache;
}
}  // namespace

// The key is the path as given, so "a" and "a.json" are cached apart though they name one file. An
// exception on the way leaves the cache without an entry, and a later call tries again.
std::shared_ptr<const AnimatorController> AnimatorController::Load(
    const std::string& relativePath) {
    auto& cache = Cache();
    if (auto it = cache.find(relativePath); it != cache.end()) return it->second;
    std::filesystem::path file = Paths::AssetsDir() / relativePath;
    // Appends instead of replacing an extension, so "walk.v2" becomes "walk.v2.json".
    if (file.extension() != ".json") file += ".json";
    auto controller = FromJson(ContentLoader::ReadJson(file), file.string());
    cache[relativePath] = controller;
    return controller;
}

// Animators hold their controller by shared pointer and keep the old one; the next Load reads the
// file again.
void AnimatorController::ClearCache() {
    Cache().clear();
}

}  // namespace engine
