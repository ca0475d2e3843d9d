/*
 * Plays a controller's state machines for one object. The controller is shared and read-only here;
 * parameter values, current states and times live in values_ and layers_, which run parallel to
 * the controller's lists by index. Advance moves each layer's clock, collects the events passed
 * and takes at most one transition per layer. Events are dispatched only after all layers have
 * moved, so receivers see the new states and may call Play or change parameters without disturbing
 * the step.
 */
#include "engine/anim/Animator.hpp"

#include <algorithm>
#include <cmath>

#include "AnimSystem.hpp"
#include "engine/anim/AnimationEventReceiver.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

constexpr float kMinLength = 1e-4f;  // a zero-length clip still has a normalised time
constexpr int kMaxLoopsPerStep = 64;  // a huge step fires the events of its last loops only

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

// Lets parameters() return a reference even when no controller is set.
const std::vector<AnimatorParameter> kNoParameters;

std::string Label(const AnimatorKey& key) {
    return key.text.empty() ? "#" + std::to_string(key.hash) : "\"" + std::string(key.text) + "\"";
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    // Hash 0 marks an info that describes no state, so it matches no name.
    return nameHash != 0 && nameHash == AnimatorController::Hash(stateName);
}

void Animator::OnEnable() { anim::Register(this); }
void Animator::OnDisable() { anim::Unregister(this); }

// Discards all running state and starts from the controller's defaults; null leaves both lists
// empty. The list sizes taken here are what Advance later compares with the controller.
void Animator::SetController(const AnimatorController* controller) {
    controller_ = Ref<const AnimatorController>(controller);
    values_.clear();
    layers_.clear();
    if (!controller) return;
    for (const auto& p : controller->parameters()) values_.push_back(Value{p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const auto& l : controller->layers()) {
        LayerRun run;
        run.weight = l.defaultWeight;
        run.state = l.defaultState;
        layers_.push_back(run);
    }
}

// Each key is logged once, so a wrong name used every frame does not flood the log.
void Animator::Warn(const std::string& key, const std::string& text) const {
    if (warned_.insert(key).second) Log::Warning("Animator on " + (gameObject() ? gameObject()->name() : "?") + ": " + text);
}

// Common lookup behind the typed setters and getters: null means the problem has been reported and
// the caller does nothing or returns a zero value. triggerAsBool lets GetBool read a trigger,
// while SetBool still refuses one.
const Animator::Value* Animator::Find(AnimatorKey key, AnimatorParameterType type, bool triggerAsBool) const {
    const AnimatorController* c = controller_.get();
    if (!c) {
        Warn("controller", "no controller");
        return nullptr;
    }
    const std::string label = Label(key);
    int i = c->FindParameter(key.hash);
    // The size check covers a parameter added to the controller after SetController, which has no
    // value here until Advance restarts the animator.
    if (i < 0 || size_t(i) >= values_.size()) {
        Warn("missing " + std::to_string(key.hash), "parameter " + label + " does not exist");
        return nullptr;
    }
    AnimatorParameterType actual = c->parameters()[size_t(i)].type;
    if (actual != type && !(triggerAsBool && actual == AnimatorParameterType::Trigger)) {
        Warn("type " + std::to_string(key.hash),
             "parameter " + label + " is a " + TypeName(actual) + ", not a " + TypeName(type));
        return nullptr;
    }
    return &values_[size_t(i)];
}

void Animator::SetFloat(AnimatorKey p, float value) {
    if (Value* v = Find(p, AnimatorParameterType::Float)) v->f = value;
}
float Animator::GetFloat(AnimatorKey p) const {
    const Value* v = Find(p, AnimatorParameterType::Float);
    return v ? v->f : 0.0f;
}
void Animator::SetInteger(AnimatorKey p, int value) {
    if (Value* v = Find(p, AnimatorParameterType::Int)) v->i = value;
}
int Animator::GetInteger(AnimatorKey p) const {
    const Value* v = Find(p, AnimatorParameterType::Int);
    return v ? v->i : 0;
}
void Animator::SetBool(AnimatorKey p, bool value) {
    if (Value* v = Find(p, AnimatorParameterType::Bool)) v->b = value;
}
bool Animator::GetBool(AnimatorKey p) const {
    const Value* v = Find(p, AnimatorParameterType::Bool, true);
    return v && v->b;
}
void Animator::SetTrigger(AnimatorKey p) {
    if (Value* v = Find(p, AnimatorParameterType::Trigger)) v->b = true;
}
void Animator::ResetTrigger(AnimatorKey p) {
    if (Value* v = Find(p, AnimatorParameterType::Trigger)) v->b = false;
}

bool Animator::HasParameter(AnimatorKey p) const {
    const AnimatorController* c = controller_.get();
    return c && c->FindParameter(p.hash) >= 0;
}
int Animator::parameterCount() const { return int(parameters().size()); }
const std::vector<AnimatorParameter>& Animator::parameters() const {
    const AnimatorController* c = controller_.get();
    return c ? c->parameters() : kNoParameters;
}

std::string Animator::GetLayerName(int layer) const {
    const AnimatorController* c = controller_.get();
    if (!c || layer < 0 || layer >= int(c->layers().size())) return {};
    return c->layers()[size_t(layer)].name;
}

int Animator::GetLayerIndex(std::string_view name) const {
    const AnimatorController* c = controller_.get();
    if (!c) return -1;
    for (size_t i = 0; i < c->layers().size(); ++i)
        if (c->layers()[i].name == name) return int(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) {
        Warn("layer " + std::to_string(layer), "no layer " + std::to_string(layer));
        return 0.0f;
    }
    return layers_[size_t(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) {
        Warn("layer " + std::to_string(layer), "no layer " + std::to_string(layer));
        return;
    }
    layers_[size_t(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// With layer -1 the layers are searched in order and the first one that has the state plays it;
// the others stay as they are.
void Animator::Play(AnimatorKey state, int layer, float normalizedTime) {
    const AnimatorController* c = controller_.get();
    if (!c) {
        Warn("controller", "no controller");
        return;
    }
    if (layer >= int(c->layers().size()) || layer < -1) {
        Warn("layer " + std::to_string(layer), "no layer " + std::to_string(layer));
        return;
    }
    int first = layer < 0 ? 0 : layer, last = layer < 0 ? int(c->layers().size()) - 1 : layer;
    for (int l = first; l <= last; ++l) {
        int s = c->layers()[size_t(l)].FindState(state.hash);
        if (s < 0) continue;
        // With kKeepTime, a state that is already current runs on undisturbed, so the call can be
        // repeated every frame. An explicit 0 restarts it.
        if (normalizedTime == kKeepTime && layers_[size_t(l)].state == s) return;
        Enter(l, s, normalizedTime == kKeepTime ? 0.0f : std::max(0.0f, normalizedTime));
        return;
    }
    Warn("state " + std::to_string(state.hash), "state " + Label(state) + " not found");
}

void Animator::Enter(int layer, int state, float normalizedTime) {
    LayerRun& run = layers_[size_t(layer)];
    run.state = state;
    // Run time is kept in seconds: entering a 2 s clip at 0.5 sets it to 1.
    run.time = normalizedTime * LengthOf(controller_->layers()[size_t(layer)].states[size_t(state)]);
    // Makes the next step include an event lying exactly at the entry time, which the half-open
    // interval would otherwise skip.
    run.freshEntry = true;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorController* c = controller_.get();
    if (!c || layer < 0 || layer >= layerCount()) {
        Warn("layer " + std::to_string(layer), "no layer " + std::to_string(layer));
        return info;
    }
    const LayerRun& run = layers_[size_t(layer)];
    if (run.state < 0) return info;
    const AnimatorState& s = c->layers()[size_t(layer)].states[size_t(run.state)];
    info.nameHash = s.nameHash;
    info.name = s.name;
    const AnimationClip* clip = ClipOf(s);
    info.length = clip ? clip->length() : 1.0f;
    info.loop = clip && clip->isLooping();
    // Not wrapped for loops: 2.5 s into a 1 s clip gives 2.5, so the whole part counts finished
    // loops. LengthOf keeps the divisor above zero even where info.length is 0.
    info.normalizedTime = run.time / LengthOf(s);
    return info;
}

// The old entry goes first, so a name has at most one override, and passing null simply restores
// the original clip. The running time stays in seconds: 1 s into a 2 s clip is 0.5, but 0.25 once
// a 4 s clip replaces it.
void Animator::SetClipOverride(std::string_view originalClip, const AnimationClip* clip) {
    std::erase_if(overrides_, [&](const Override& o) { return o.original == originalClip; });
    if (clip) overrides_.push_back(Override{std::string(originalClip), Ref<const AnimationClip>(clip)});
}

// Searches by name across all layers, where ClipOf starts from a known state. An override also
// answers for a name that no state uses.
const AnimationClip* Animator::GetClip(std::string_view originalClip) const {
    for (const auto& o : overrides_)
        if (o.original == originalClip && o.clip) return o.clip.get();
    if (const AnimatorController* c = controller_.get())
        for (const auto& l : c->layers())
            for (const auto& s : l.states)
                if (s.clipName == originalClip) return s.clip;
    return nullptr;
}

// Overrides match on the clip name, so a state without one cannot be overridden. An override whose
// reference has become null falls through to the state's own clip.
const AnimationClip* Animator::ClipOf(const AnimatorState& state) const {
    if (!state.clipName.empty())
        for (const auto& o : overrides_)
            if (o.original == state.clipName && o.clip) return o.clip.get();
    return state.clip;
}

// A state without a clip counts as 1 s long, so its exit times still work.
float Animator::LengthOf(const AnimatorState& state) const {
    const AnimationClip* clip = ClipOf(state);
    return std::max(clip ? clip->length() : 1.0f, kMinLength);
}

void Animator::Advance(float deltaSeconds) {
    const AnimatorController* c = controller_.get();
    if (!c) return;
    // Layers and parameters are addressed by index, so the per-animator lists must match the
    // controller in size before any layer is stepped.
    if (c->parameters().size() != values_.size() || c->layers().size() != layers_.size()) {
        Warn("changed", "the controller changed after it was set; it starts again from its defaults");
        SetController(c);
    }
    // Holds copies of the events, so they stay valid whatever a receiver does to clips or the
    // controller.
    std::vector<AnimationEvent> fired;
    for (int l = 0; l < layerCount(); ++l) AdvanceLayer(l, deltaSeconds, fired);
    if (!fired.empty()) Dispatch(fired);
}

void Animator::AdvanceLayer(int layer, float dt, std::vector<AnimationEvent>& fired) {
    LayerRun& run = layers_[size_t(layer)];
    const AnimatorLayer& def = controller_->layers()[size_t(layer)];
    if (run.state < 0) return;
    const AnimatorState& state = def.states[size_t(run.state)];
    const float len = LengthOf(state);
    const float prev = run.time;
    // Time does not run backwards: a negative speed holds the state where it is.
    const float cur = prev + std::max(0.0f, dt * state.speed);
    const bool fresh = run.freshEntry;
    run.time = cur;
    run.freshEntry = false;

    // Events whose clip time lies in (prev, cur], or [prev, cur] right after entering the state.
    auto passes = [&](float t) { return (t > prev || (fresh && t >= prev)) && t <= cur; };
    if (const AnimationClip* clip = ClipOf(state); clip && !clip->events().empty()) {
        if (clip->isLooping()) {
            // Event times repeat once per loop on the unwrapped clock. With length 1, prev 0.9 and
            // cur 1.2, loops 0 and 1 are visited; an event at 0.1 is tested as 0.1 and 1.1, and
            // only the second passes.
            long firstLoop = long(std::floor(prev / len));
            long lastLoop = long(std::floor(cur / len));
            firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerStep);
            for (long k = firstLoop; k <= lastLoop; ++k)
                for (const auto& e : clip->events())
                    if (passes(float(k) * len + e.time)) fired.push_back(e);
        } else {
            for (const auto& e : clip->events())
                if (passes(e.time)) fired.push_back(e);
        }
    }

    // Transitions are tested after the events, so a state being left still fires what it passed in
    // this step.
    const float normalized = cur / len;
    for (const auto& t : def.transitions) {
        // An any-state transition skips its own target, or it would restart that state on every
        // step while its conditions hold. A transition with a named source may lead back to
        // itself.
        if (t.from >= 0 ? t.from != run.state : t.to == run.state) continue;
        // The normalised time keeps growing over loops, so an exit time stays met once reached:
        // 0.9 on a 2 s clip opens at 1.8 s and does not close again.
        if (t.hasExitTime && normalized < t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        // Layers run in index order, so a trigger spent here is already off for the layers after
        // this one.
        for (const auto& c : t.conditions)
            if (controller_->parameters()[size_t(c.parameter)].type == AnimatorParameterType::Trigger)
                values_[size_t(c.parameter)].b = false;  // a trigger is spent by the transition it fires
        // Time beyond the exit point is not carried over; the new state starts at 0.
        Enter(layer, t.to, 0.0f);
        break;
    }
}

// All conditions must hold, and an empty list holds, which lets a transition depend on its exit
// time alone.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const AnimatorParameter& p = controller_->parameters()[size_t(c.parameter)];
        const Value& v = values_[size_t(c.parameter)];
        // Ints are compared as floats, so an int 3 equals threshold 3.0. If and IfNot ignore x and
        // read the flag that bools and triggers share.
        float x = p.type == AnimatorParameterType::Float ? v.f : p.type == AnimatorParameterType::Int ? float(v.i) : 0.0f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater: ok = x > c.threshold; break;
            case AnimatorConditionMode::Less: ok = x < c.threshold; break;
            case AnimatorConditionMode::Equals: ok = x == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = x != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Dispatch(const std::vector<AnimationEvent>& events) {
    // Collected once as Refs, so a receiver destroyed by an earlier event is skipped and one added
    // meanwhile waits for a later step.
    std::vector<Ref<AnimationEventReceiver>> receivers;
    for (auto* r : GetComponents<AnimationEventReceiver>()) receivers.emplace_back(r);
    // If the animator was already off when Advance was called, its events are still delivered;
    // only switching off during dispatch stops them.
    const bool wasRunning = isActiveAndEnabled();
    for (const auto& e : events) {
        // A receiver may switch the animator off; the rest of this step's events are then dropped.
        if (wasRunning && !isActiveAndEnabled()) return;
        bool delivered = false;
        for (auto& r : receivers)
            if (r && r->isActiveAndEnabled()) {
                r->OnAnimationEvent(e);
                delivered = true;
            }
        if (!delivered) Warn("event " + e.functionName, "animation event \"" + e.functionName + "\" has no receiver");
    }
}

}  // namespace engine
