#pragma once
// An animator controller: the parameters an animator knows (with their
// defaults), its layers of states and the transitions between them. Read
// from content/animation/controllers/<name>.json:
//
//   { "parameters": [ {"name": "Pull", "type": "bool"},
//                     {"name": "CheckUp", "type": "int", "default": 0},
//                     {"name": "fadeout", "type": "trigger"} ],
//     "layers": [ { "name": "Base", "defaultState": "Idle", "weight": 1, "ikPass": true,
//                   "states": ["Idle", {"name": "Pull", "pose": "Pull", "length": 1.2, "loop": true}],
//                   "transitions": [ {"from": "Idle", "to": "Pull", "bool": "Pull", "is": true},
//                                    {"from": "any", "to": "Hit", "trigger": "hit"},
//                                    {"from": ["Kneel", "Pump"], "to": "Idle", "int": "CheckUp", "equals": 0},
//                                    {"from": "Jump", "to": "Idle", "exit": true} ] } ] }
//
// A controller with one layer may give "defaultState", "states" and
// "transitions" at the top instead of "layers". A transition's conditions
// (trigger; bool + is; int + equals; float + above or below; exit = the
// state has run its length) must all hold; "from" is a state, a list of
// states or "any" (the default).
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorParamKind { Bool, Int, Float, Trigger };
const char* animatorParamKindName(AnimatorParamKind kind);

struct AnimatorParamDef {
    std::string name;
    AnimatorParamKind kind = AnimatorParamKind::Bool;
    bool boolValue = false;
    int intValue = 0;
    float floatValue = 0.0f;
};

struct AnimatorCondition {
    enum class Test { Trigger, BoolIs, IntEquals, FloatAbove, FloatBelow, Exit };
    Test test = Test::Trigger;
    std::string parameter;  // empty for Exit
    bool flag = false;
    int number = 0;
    float value = 0.0f;
};

struct AnimatorTransition {
    bool fromAny = true;
    std::vector<std::string> from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool usesTrigger() const;
};

struct AnimatorStateDef {
    std::string name;
    std::string pose;      // the name in the pose table (the state's own name by default)
    float length = 1.0f;   // seconds (the clip table's length of that name by default, else 1)
    bool loop = true;
};

struct AnimatorLayerDef {
    std::string name;
    std::string defaultState;
    float weight = 0.0f;
    bool ikPass = false;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;
    const AnimatorStateDef* findState(std::string_view state) const;
};

struct AnimatorControllerDef {
    std::string name;
    std::vector<AnimatorParamDef> parameters;
    std::vector<AnimatorLayerDef> layers;  // at least one
    const AnimatorParamDef* findParameter(std::string_view parameter) const;
    // The first layer that has the state, or -1.
    int findLayerWithState(std::string_view state) const;
};

class AnimatorControllers {
public:
    // The controller of that name from the current content root, read once
    // and kept. Null when it is missing or has faults; each is logged once
    // as an error naming the file and what is wrong.
    static std::shared_ptr<const AnimatorControllerDef> get(std::string_view name);
    // Reads a definition; null with every fault in `errors` ("label: ...").
    static std::shared_ptr<const AnimatorControllerDef> parse(const nlohmann::json& def, std::string name,
                                                              const std::string& label,
                                                              std::vector<std::string>& errors);
    static void clearCache();
};

}  // namespace engine
