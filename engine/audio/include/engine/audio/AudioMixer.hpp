#pragma once
// A mixer asset: its groups (AudioMixerGroup.hpp) and their exposed parameters.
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
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/core/Object.hpp"

namespace engine {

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
