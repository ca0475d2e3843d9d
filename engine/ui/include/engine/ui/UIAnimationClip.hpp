#pragma once
// A keyed clip of a UIAnimator. Asset "UIAnimationClip": "loop": bool, "tracks": [{"path": "Icon" ("" is
// the object itself), "property": "scale" | "scaleX" | "scaleY" | "x" | "y" (anchored position) | "rotation"
// (z, degrees) | "alpha" (canvas group, else graphic colour) | "active" (on at 0.5 and above),
// "keys": [[time, value], ...]}].
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/core/GameObject.hpp"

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

}  // namespace engine::ui
