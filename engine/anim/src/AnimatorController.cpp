/*
 * Builds and loads the state machines that animators read. Read goes through the same Add
 * functions as code does, so both share the checks on names, layers and references. Names are
 * turned into hashes for lookup and then into indices, which stay valid because entries are only
 * appended until Read clears everything. Parameters and states must therefore exist before the
 * transitions that name them. Clips loaded from JSON stay as names until OnLoaded finds the
 * assets.
 */
#include "engine/anim/AnimatorController.hpp"

#include <map>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

const std::map<std::string, AnimatorParameterType> kTypes = {{"float", AnimatorParameterType::Float},
                                                             {"int", AnimatorParameterType::Int},
                                                             {"bool", AnimatorParameterType::Bool},
                                                             {"trigger", AnimatorParameterType::Trigger}};
const std::map<std::string, AnimatorConditionMode> kModes = {
    {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
    {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
    {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};

}  // namespace

int AnimatorController::Hash(std::string_view name) {
    // Unsigned, so the multiplication wraps by definition. The result may be negative as an int,
    // so compare hashes only for equality.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return int(h);
}

int AnimatorLayer::FindState(int nameHash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == nameHash) return int(i);
    return -1;
}

int AnimatorController::FindParameter(int nameHash) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].nameHash == nameHash) return int(i);
    return -1;
}

int AnimatorController::AddParameter(std::string_view name, AnimatorParameterType type, float defaultValue) {
    int hash = Hash(name);
    // Duplicates are detected by hash, so a different name with the same hash is refused as well;
    // lookups could not tell the two apart.
    if (name.empty() || FindParameter(hash) >= 0) {
        Log::Error("Animator controller " + this->name() + ": parameter \"" + std::string(name) +
                   "\" is empty or already exists");
        return -1;
    }
    AnimatorParameter p;
    p.name = std::string(name);
    p.nameHash = hash;
    p.type = type;
    // One number fills all the default slots: 2.7 gives float 2.7, int 2 and bool true. A trigger
    // starts unset whatever the default says.
    p.defaultFloat = defaultValue;
    p.defaultInt = int(defaultValue);
    p.defaultBool = type != AnimatorParameterType::Trigger && defaultValue != 0;
    parameters_.push_back(std::move(p));
    return int(parameters_.size()) - 1;
}

int AnimatorController::AddLayer(std::string_view name, float defaultWeight) {
    AnimatorLayer layer;
    layer.name = std::string(name);
    layer.defaultWeight = defaultWeight < 0 ? 0 : defaultWeight > 1 ? 1 : defaultWeight;
    // Replaces the struct's default of 0, which would point at a state that does not exist yet.
    // The first AddState sets it to 0.
    layer.defaultState = -1;
    layers_.push_back(std::move(layer));
    return int(layers_.size()) - 1;
}

int AnimatorController::AddState(int layer, std::string_view name, const AnimationClip* clip, float speed) {
    if (layer < 0 || layer >= int(layers_.size())) {
        Log::Error("Animator controller " + this->name() + ": no layer " + std::to_string(layer));
        return -1;
    }
    AnimatorLayer& l = layers_[size_t(layer)];
    int hash = Hash(name);
    if (name.empty() || l.FindState(hash) >= 0) {
        Log::Error("Animator controller " + this->name() + ": state \"" + std::string(name) +
                   "\" is empty or already exists in layer " + l.name);
        return -1;
    }
    AnimatorState s;
    s.name = std::string(name);
    s.nameHash = hash;
    // The controller keeps a plain pointer, so the clip must outlive its use here. The name is
    // kept too, because overrides and OnLoaded look the clip up by it.
    s.clip = clip;
    if (clip) s.clipName = clip->name();
    s.speed = speed;
    l.states.push_back(std::move(s));
    if (l.defaultState < 0) l.defaultState = 0;
    return int(l.states.size()) - 1;
}

// Everything is resolved into a local transition first, so a failed call leaves the layer
// unchanged.
bool AnimatorController::AddTransition(int layer, std::string_view from, std::string_view to,
                                       std::vector<Condition> conditions, float exitTime) {
    auto fail = [&](const std::string& why) {
        Log::Error("Animator controller " + name() + ": transition " + std::string(from.empty() ? "any" : from) +
                   " -> " + std::string(to) + " dropped: " + why);
        return false;
    };
    if (layer < 0 || layer >= int(layers_.size())) return fail("no layer " + std::to_string(layer));
    AnimatorLayer& l = layers_[size_t(layer)];
    AnimatorTransition t;
    t.from = from.empty() ? -1 : l.FindState(Hash(from));
    if (!from.empty() && t.from < 0) return fail("no state \"" + std::string(from) + "\"");
    t.to = l.FindState(Hash(to));
    // An empty target also ends here, since AddState accepts no empty names.
    if (t.to < 0) return fail("no state \"" + std::string(to) + "\"");
    for (auto& c : conditions) {
        int p = FindParameter(Hash(c.parameter));
        if (p < 0) return fail("no parameter \"" + c.parameter + "\"");
        t.conditions.push_back(AnimatorCondition{p, c.mode, c.threshold});
    }
    // Any negative value means no exit time, while 0 is a real one that is met at once.
    t.hasExitTime = exitTime >= 0;
    t.exitTime = t.hasExitTime ? exitTime : 1.0f;
    // With neither, the transition would fire on the first step in its source state.
    if (t.conditions.empty() && !t.hasExitTime) return fail("it has neither conditions nor an exit time");
    // Any-state transitions go first, in the order they were added.
    if (t.from < 0) {
        // Finds the end of the any-state group: adding any -> B to [any -> A, Idle -> Run] gives
        // [any -> A, any -> B, Idle -> Run]. AdvanceLayer takes the first match, so this order is
        // the priority.
        auto at = l.transitions.begin();
        while (at != l.transitions.end() && at->from < 0) ++at;
        l.transitions.insert(at, std::move(t));
    } else {
        l.transitions.push_back(std::move(t));
    }
    return true;
}

void AnimatorController::SetDefaultState(int layer, std::string_view state) {
    if (layer < 0 || layer >= int(layers_.size())) return;
    AnimatorLayer& l = layers_[size_t(layer)];
    int s = l.FindState(Hash(state));
    // An unknown name leaves the earlier default in place, normally the layer's first state.
    if (s < 0) {
        Log::Error("Animator controller " + name() + ": default state \"" + std::string(state) +
                   "\" is not in layer " + l.name);
        return;
    }
    l.defaultState = s;
}

// Drops the old content first, so reading again replaces it. Parameters come before layers, and
// within a layer states come before the default state and transitions, because each of those is
// resolved to an index at once.
void AnimatorController::Read(AssetReader& reader) {
    parameters_.clear();
    layers_.clear();
    reader.Objects("parameters", [&](AssetReader& p, size_t) {
        std::string pname;
        AnimatorParameterType type = AnimatorParameterType::Float;
        p.Field("name", pname);
        if (!p.Has("type")) {
            p.Error("type", "missing; parameter dropped");
            return;
        }
        if (!p.Enum("type", type, kTypes)) return;
        float def = 0;
        // Accepts true and false as well as numbers; they become 1 and 0, which AddParameter turns
        // back into a bool.
        if (p.Has("default") && p.json().at("default").is_boolean())
            def = p.json().at("default").get<bool>() ? 1.0f : 0.0f;
        else
            p.Field("default", def);
        AddParameter(pname, type, def);
    });
    reader.Objects("layers", [&](AssetReader& lr, size_t index) {
        std::string lname = "Layer " + std::to_string(index);
        float weight = 1.0f;
        lr.Field("name", lname);
        lr.Field("weight", weight);
        int layer = AddLayer(lname, weight);
        lr.Objects("states", [&](AssetReader& sr, size_t) {
            std::string sname, clip;
            float stateSpeed = 1.0f;
            sr.Field("name", sname);
            sr.Field("clip", clip);
            sr.Field("speed", stateSpeed);
            int s = AddState(layer, sname, nullptr, stateSpeed);
            // The clip is not looked up yet, so only its name is stored. A refused state returns
            // -1 and has no entry to write to.
            if (s >= 0) layers_[size_t(layer)].states[size_t(s)].clipName = clip;
        });
        std::string def;
        if (lr.Field("defaultState", def)) SetDefaultState(layer, def);
        lr.Objects("transitions", [&](AssetReader& tr, size_t) {
            std::string from, to;
            float exitTime = -1.0f;
            tr.Field("from", from);
            tr.Field("to", to);
            tr.Field("exitTime", exitTime);
            std::vector<Condition> conds;
            bool ok = true;
            tr.Objects("conditions", [&](AssetReader& cr, size_t) {
                Condition c;
                cr.Field("parameter", c.parameter);
                // One bad mode rejects the whole transition. Leaving out just that condition would
                // let it fire more easily than written.
                if (cr.Has("mode") && !cr.Enum("mode", c.mode, kModes)) ok = false;
                cr.Field("threshold", c.threshold);
                conds.push_back(std::move(c));
            });
            if (!ok) {
                tr.Error("conditions", "a condition has an unknown mode; transition dropped");
                return;
            }
            AddTransition(layer, from, to, std::move(conds), exitTime);
        });
    });
}

// Looks up each named clip and replaces the pointer, including one given in code. If none is found
// the state stays usable with a null clip: it fires no events and the animator treats it as 1 s
// long.
void AnimatorController::OnLoaded() {
    for (auto& l : layers_)
        for (auto& s : l.states) {
            if (s.clipName.empty()) continue;
            s.clip = AssetDatabase::TryGet<AnimationClip>(s.clipName);
            if (!s.clip)
                Log::Error(file() + ": " + name() + ": state " + l.name + "." + s.name + " names no clip \"" +
                           s.clipName + "\"");
        }
}

}  // namespace engine
