#pragma once
// A clip as the animator sees it: a length, a loop flag and the events that fire at clip times.
// There is no skinning, so a clip carries no curves; the renderer shows simple poses.
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"

namespace engine {

struct AnimationEvent {
    float time = 0;  // seconds into the clip
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0;
    std::string stringParameter;
};

class AnimationClip : public Asset {
public:
    // JSON: "length" (seconds), "loop", "events": [{"time", "function", "int", "float", "string"}].
    void Read(AssetReader& reader) override;

    float length() const { return length_; }
    bool isLooping() const { return loop_; }
    // Sorted by time, each within 0..length.
    const std::vector<AnimationEvent>& events() const { return events_; }

    // For clips made in code.
    void SetLength(float seconds);
    void SetLooping(bool loop) { loop_ = loop; }
    void AddEvent(AnimationEvent event);
    void AddEvent(float time, std::string functionName);

private:
    float length_ = 1.0f;
    bool loop_ = false;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
