// Animation controllers as data: parameters, clips with keyframes and events, states, transitions.
//
// JSON: {"parameters": [{"name", "type": "bool" | "float", "default"}],
//        "clips": [{"name", "length" (reference seconds), "loop" (default true),
//                   "curves": [{"path" (child path, "" = the animated object),
//                               "property": "localPosition" | "localEulerAngles" | "localScale",
//                               "keys": [{"time", "value": [x, y, z]}]}],
//                   "events": [{"time", "name"}]}],
//        "states": [{"name", "clip", "speed" (default 1), "speedParameter" (float, optional)}],
//        "defaultState": name,
//        "transitions": [{"from": state | "Any", "to": state,
//                         "conditions": [{"parameter" (bool), "value": true | false}],
//                         "exitAtEnd" (default false: only once the state's clip has played
//                                      to its end, like a work cycle that must finish)}]}
#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

enum class AnimatedProperty { LocalPosition, LocalEulerAngles, LocalScale };

struct AnimationCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    struct Key {
        float time;
        glm::vec3 value;
    };
    std::vector<Key> keys;  // sorted by time

    // Linear between keys, held before the first and after the last.
    glm::vec3 Evaluate(float time) const;
};

struct AnimationEvent {
    float time;
    std::string name;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = true;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;  // sorted by time
};

struct AnimatorParameter {
    std::string name;
    bool isFloat = false;
    float defaultValue = 0.0f;  // bools: 0 or 1
};

struct AnimatorState {
    std::string name;
    int clip = -1;
    float speed = 1.0f;
    int speedParameter = -1;
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state
    int to = 0;
    struct Condition {
        int parameter;
        bool value;
    };
    std::vector<Condition> conditions;
    bool exitAtEnd = false;
};

class AnimatorController {
public:
    // Reads a controller; every error throws std::runtime_error naming `source` and the problem.
    static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& json,
                                                              const std::string& source);
    // The controller file at a path relative to the packaged assets (".json" added when
    // missing), read once and shared.
    static std::shared_ptr<const AnimatorController> Load(const std::string& relativePath);
    static void ClearCache();

    int ParameterIndex(const std::string& name) const;
    int StateIndex(const std::string& name) const;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;
};

}  // namespace engine
