#pragma once
// Runs an AnimatorController on an object: parameters by name or hash, layers with weights, states that
// advance with time and follow their transitions, clip overrides by name, and animation events sent to
// the AnimationEventReceiver components of the same object. Animators advance after Update and before
// LateUpdate; a disabled animator keeps its parameters and states and does not advance.
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimationEventReceiver.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Component.hpp"

namespace engine {

// A parameter or state given by name or by its hash (Animator::Hash); the name, when known, goes into
// the warnings.
struct AnimatorKey {
    AnimatorKey(int nameHash) : hash(nameHash) {}
    AnimatorKey(std::string_view name) : hash(AnimatorController::Hash(name)), text(name) {}
    AnimatorKey(const char* name) : AnimatorKey(std::string_view(name)) {}
    AnimatorKey(const std::string& name) : AnimatorKey(std::string_view(name)) {}
    int hash;
    std::string_view text;  // empty when given by hash
};

struct AnimatorStateInfo {
    int nameHash = 0;  // 0 when the layer plays no state
    std::string name;
    float normalizedTime = 0;  // counts whole loops; grows past 1 on a clip that does not loop
    float length = 0;          // seconds of the state's clip at speed 1
    bool loop = false;
    bool IsName(std::string_view stateName) const;
};

class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };  // UnscaledTime keeps running at time scale 0

    // The hash used for parameter and state names (stable across runs).
    static int Hash(std::string_view name) { return AnimatorController::Hash(name); }

    void OnEnable() override;
    void OnDisable() override;

    // Replaces the controller: parameters back to their defaults, every layer in its default state.
    void SetController(const AnimatorController* controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // A parameter that is missing or of another type is logged once per animator and left alone; a get
    // then answers the type's default.
    void SetFloat(AnimatorKey parameter, float value);
    float GetFloat(AnimatorKey parameter) const;
    void SetInteger(AnimatorKey parameter, int value);
    int GetInteger(AnimatorKey parameter) const;
    void SetBool(AnimatorKey parameter, bool value);
    // On a trigger parameter: whether it is set and not yet consumed.
    bool GetBool(AnimatorKey parameter) const;
    // Stays set until a transition consumes it or ResetTrigger clears it.
    void SetTrigger(AnimatorKey parameter);
    void ResetTrigger(AnimatorKey parameter);
    bool HasParameter(AnimatorKey parameter) const;
    int parameterCount() const;
    // The controller's parameters in declaration order (empty without a controller).
    const std::vector<AnimatorParameter>& parameters() const;

    int layerCount() const { return int(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;  // -1 when missing
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);  // clamped to 0..1

    // Switches a layer to a state at once. Layer -1 takes the first layer that has the state. Without a
    // normalised time the state starts from its beginning, or keeps its time if it is already playing.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    void Play(AnimatorKey state, int layer = -1, float normalizedTime = kKeepTime);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    // Plays `clip` wherever the controller names the clip `originalClip`; null removes the override.
    void SetClipOverride(std::string_view originalClip, const AnimationClip* clip);
    void ClearClipOverrides() { overrides_.clear(); }
    // The clip a state of the controller plays, overrides applied.
    const AnimationClip* GetClip(std::string_view originalClip) const;

    UpdateMode updateMode = UpdateMode::Normal;

    // Advances states, transitions and events by `deltaSeconds`; the frame loop calls it with the frame's
    // delta. Public for tools that step an animator by hand.
    void Advance(float deltaSeconds);

private:
    struct LayerRun {
        float weight = 1;
        int state = -1;
        float time = 0;            // seconds into the state, at the state's own speed
        bool freshEntry = true;    // events at the entry time still fire
    };
    struct Override {
        std::string original;
        Ref<const AnimationClip> clip;
    };
    // The value of the parameter, or null (logged) when it is missing or not of `type` (a trigger also
    // passes for Bool when `triggerAsBool`).
    struct Value;
    const Value* Find(AnimatorKey key, AnimatorParameterType type, bool triggerAsBool = false) const;
    Value* Find(AnimatorKey key, AnimatorParameterType type) {
        return const_cast<Value*>(std::as_const(*this).Find(key, type));
    }
    void Warn(const std::string& key, const std::string& text) const;
    const AnimationClip* ClipOf(const AnimatorState& state) const;
    float LengthOf(const AnimatorState& state) const;
    void Enter(int layer, int state, float normalizedTime);
    void AdvanceLayer(int layer, float dt, std::vector<AnimationEvent>& fired);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void Dispatch(const std::vector<AnimationEvent>& events);

    Ref<const AnimatorController> controller_;
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;  // bools and triggers
    };
    std::vector<Value> values_;  // one per parameter
    std::vector<LayerRun> layers_;
    std::vector<Override> overrides_;
    mutable std::unordered_set<std::string> warned_;
};

}  // namespace engine
