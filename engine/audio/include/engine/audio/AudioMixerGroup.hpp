#pragma once
// A group of an AudioMixer: a volume in decibels (0 leaves the sound as it is, -80 silent, +20 at most)
// and a parent; a source routed to a group is scaled by the group and every ancestor.
#include <string>

#include "engine/core/Object.hpp"

namespace engine {

class AudioMixer;

class AudioMixerGroup : public Object {
public:
    static constexpr float kSilentDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    const std::string& name() const { return name_; }
    AudioMixerGroup* parent() const { return parent_.get(); }
    AudioMixer* mixer() const { return mixer_; }
    float volumeDb() const { return volumeDb_; }
    void SetVolumeDb(float db);
    // This group's gain times every ancestor's, as a linear factor.
    float gain() const;

    static float DbToGain(float db);  // -80 dB and below is exactly 0

private:
    friend class AudioMixer;
    std::string name_;
    Ref<AudioMixerGroup> parent_;
    AudioMixer* mixer_ = nullptr;
    float volumeDb_ = 0.0f;
};

}  // namespace engine
