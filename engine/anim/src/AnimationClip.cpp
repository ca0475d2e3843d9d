/*
 * Loads a clip's length, loop flag and events, and passes events from JSON and from code through
 * one AddEvent, which keeps them sorted by time and within 0..length.
 */
#include "engine/anim/AnimationClip.hpp"

#include <algorithm>

#include "engine/assets/AssetReader.hpp"

namespace engine {

void AnimationClip::Read(AssetReader& reader) {
    float length = length_;
    reader.Field("length", length);
    if (length < 0) {
        reader.Error("length", "must not be negative, kept 1");
        length = 1.0f;
    }
    // Must be stored before the events are read, because AddEvent clamps against length_.
    length_ = length;
    reader.Field("loop", loop_);
    events_.clear();
    reader.Objects("events", [&](AssetReader& e, size_t) {
        AnimationEvent ev;
        e.Field("time", ev.time);
        if (!e.Field("function", ev.functionName) || ev.functionName.empty()) {
            e.Error("function", "an event needs a function name; event dropped");
            return;
        }
        e.Field("int", ev.intParameter);
        e.Field("float", ev.floatParameter);
        e.Field("string", ev.stringParameter);
        if (ev.time < 0 || ev.time > length_) e.Error("time", "outside the clip; clamped");
        AddEvent(std::move(ev));
    });
}

void AnimationClip::SetLength(float seconds) {
    length_ = std::max(0.0f, seconds);
    // Clamping cannot reorder the list: cut to length 1, times 0.5, 1.2, 1.8 become 0.5, 1, 1.
    for (auto& e : events_) e.time = std::clamp(e.time, 0.0f, length_);
}

void AnimationClip::AddEvent(AnimationEvent event) {
    event.time = std::clamp(event.time, 0.0f, length_);
    // upper_bound puts an event after those of equal time, so ties keep insertion order: 0.5 added
    // to 0.2, 0.5, 0.9 lands at index 2.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

void AnimationClip::AddEvent(float time, std::string functionName) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(functionName);
    AddEvent(std::move(e));
}

}  // namespace engine
