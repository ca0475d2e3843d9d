#pragma once
// Mixer groups and their exposed parameters. Each group has a volume in decibels (0 leaves the sound as it
// is, -80 silent, +20 at most) and a parent; a source routed to a group is scaled by the group and every
// ancestor.
// An exposed parameter is a name that stands for one group's volume ("volume" -> the master group).
//
//   { "type": "AudioMixer", "name": "MainMixer",
//     "groups": [ {"name": "Master"}, {"name": "Sound", "parent": "Master", "volume": -3} ],
//     "exposed": { "volume": "Master" } }
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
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

class AudioMixer : public Asset {
public:
    AudioMixer();
    ~AudioMixer() override;
    void Read(AssetReader& reader) override;

    // A mixer made in code (no asset file): a "Master" group and no exposed parameters.
    static std::unique_ptr<AudioMixer> Create(const std::string& name);

    // Adds a group under `parent` (the master group when null). Names are unique; a repeat answers the first.
    AudioMixerGroup* AddGroup(const std::string& name, AudioMixerGroup* parent = nullptr);
    AudioMixerGroup* FindGroup(const std::string& name) const;
    AudioMixerGroup* master() const;
    std::vector<AudioMixerGroup*> groups() const;

    void Expose(const std::string& parameter, AudioMixerGroup* group);
    // False (nothing changes) when no parameter has that name.
    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& value) const;

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, Ref<AudioMixerGroup>> exposed_;
};

}  // namespace engine
