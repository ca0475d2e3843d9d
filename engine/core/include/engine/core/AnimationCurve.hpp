#pragma once
// A curve of keys with tangents, evaluated by cubic Hermite segments and held flat outside its keys.
// Easing curves, audio roll-off and bounce shapes are authored as these.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key; infinite makes the segment before it a step
    float outTangent = 0.0f;  // slope leaving the key; infinite makes the segment after it a step
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 without keys; the first or last value before the first or after the last key.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return int(keys_.size()); }
    void SetKeys(std::vector<Keyframe> keys);
    // Inserts a key keeping the time order; returns its index.
    int AddKey(const Keyframe& key);

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
