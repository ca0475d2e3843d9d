#pragma once
// The state machines an animator runs: named parameters, layers, states with clips, and transitions
// that fire on parameter conditions or at an exit time. Authored as a data asset or built in code.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/assets/Asset.hpp"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int nameHash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // state index in the layer; -1 is any state
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the source state
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    std::string clipName;  // resolved to `clip` once assets are loaded
    const AnimationClip* clip = nullptr;
    float speed = 1.0f;
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1.0f;
    int defaultState = 0;  // -1 when the layer has no states
    std::vector<AnimatorState> states;
    // In priority order: any-state transitions are checked before those of the current state.
    std::vector<AnimatorTransition> transitions;

    int FindState(int nameHash) const;
};

class AnimatorController : public Asset {
public:
    // 32-bit FNV-1a of the UTF-8 name: the key of parameters and states.
    static int Hash(std::string_view name);

    // JSON: "parameters": [{"name", "type": "float|int|bool|trigger", "default"}],
    // "layers": [{"name", "weight" (1), "defaultState" (the first), "states": [{"name", "clip", "speed"}],
    //   "transitions": [{"from" (absent: any state), "to", "exitTime", "conditions":
    //     [{"parameter", "mode": "if|ifNot|greater|less|equals|notEqual", "threshold"}]}]}].
    // A transition naming an unknown state or parameter is logged and dropped.
    void Read(AssetReader& reader) override;
    void OnLoaded() override;

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorLayer>& layers() const { return layers_; }
    int FindParameter(int nameHash) const;  // -1 when missing

    // Building in code. Names that are already taken are refused with a logged error (-1).
    int AddParameter(std::string_view name, AnimatorParameterType type, float defaultValue = 0);
    int AddLayer(std::string_view name, float defaultWeight = 1.0f);
    int AddState(int layer, std::string_view name, const AnimationClip* clip = nullptr, float speed = 1.0f);
    // `from` empty means any state. Conditions name parameters; unknown names fail the whole call.
    struct Condition {
        std::string parameter;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0;
    };
    bool AddTransition(int layer, std::string_view from, std::string_view to,
                       std::vector<Condition> conditions = {}, float exitTime = -1.0f);
    void SetDefaultState(int layer, std::string_view state);

private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorLayer> layers_;
};

}  // namespace engine
