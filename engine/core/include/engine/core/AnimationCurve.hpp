#pragma once
// A curve of keyframes with in and out tangents, evaluated as cubic Hermite segments. Before the first key
// and after the last one the curve holds the end values. Used for authored falloffs and easing.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);

    // Keys are kept sorted by time; an empty curve evaluates to 0.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return int(keys_.size()); }
    void AddKey(const Keyframe& key);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
