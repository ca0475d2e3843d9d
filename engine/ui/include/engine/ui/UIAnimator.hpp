#pragma once
// A small stand-in for an animator on UI objects: named triggers start keyed clips that change
// properties of the object or its children over time.
// Clip asset ("UIAnimationClip"): "loop": bool, "tracks": [{"path": "Icon" ("" is the object itself),
// "property": "scale" | "scaleX" | "scaleY" | "x" | "y" (anchored position) | "rotation" (z, degrees)
// | "alpha" (canvas group, else graphic colour) | "active" (on at 0.5 and above),
// "keys": [[time, value], ...]}].
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"

namespace engine::ui {

enum class UIProperty { Scale, ScaleX, ScaleY, X, Y, Rotation, Alpha, Active };

struct UIKey {
    float time = 0, value = 0;
};

struct UITrack {
    std::string path;
    UIProperty property = UIProperty::Scale;
    std::vector<UIKey> keys;  // by time
    float Evaluate(float t) const;  // linear between keys, held past the ends
};

class UIAnimationClip : public Asset {
public:
    void Read(AssetReader& reader) override;
    bool loop = false;
    std::vector<UITrack> tracks;
    float length() const;
    // Applies every track at time `t` below `root`.
    void Sample(GameObject* root, float t) const;
    static void RegisterAssetType();
};

class UIAnimator : public Component {
public:
    void Update() override;

    struct State {
        std::string trigger;          // the trigger that starts it
        Ref<UIAnimationClip> clip;
    };
    std::vector<State> states;
    bool unscaledTime = false;
    Event<const std::string&> finished;  // a non-looping clip reached its end (trigger name)

    // The clip for this trigger starts on the next update (while the animator is enabled).
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    // Starts a state's clip now, from the beginning.
    bool Play(const std::string& trigger);
    const std::string& currentState() const { return current_; }
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

private:
    const State* Find(const std::string& trigger) const;
    std::vector<std::string> pending_;
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace engine::ui
