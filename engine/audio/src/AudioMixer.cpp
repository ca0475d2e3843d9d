/*
 * Holds a tree of volume groups and the names under which some volumes can be set. The mixer owns
 * its groups in creation order with the root at the front, and the parent links and exposed names
 * refer to groups in that list. Read fills the list first and then resolves the exposed names
 * against it.
 */
#include "engine/audio/AudioMixer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetReader.hpp"
#include "engine/audio/AudioMixerGroup.hpp"

namespace engine {

// The root must exist from here on: master() takes the front of the list without a check.
AudioMixer::AudioMixer() { AddGroup("Master"); }
AudioMixer::~AudioMixer() = default;

std::unique_ptr<AudioMixer> AudioMixer::Create(const std::string& name) {
    auto mixer = std::make_unique<AudioMixer>();
    mixer->SetIdentity("AudioMixer", name);
    return mixer;
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent) {
    if (AudioMixerGroup* existing = FindGroup(name)) return existing;
    auto group = std::make_unique<AudioMixerGroup>();
    group->name_ = name;
    group->mixer_ = this;
    // A null parent or one from another mixer gives way to the root, so a chain of parents stays
    // within one mixer.
    if (!groups_.empty()) group->parent_ = (parent && parent->mixer_ == this) ? parent : master();
    groups_.push_back(std::move(group));
    return groups_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (auto& g : groups_)
        if (g->name_ == name) return g.get();
    return nullptr;
}

AudioMixerGroup* AudioMixer::master() const { return groups_.front().get(); }

std::vector<AudioMixerGroup*> AudioMixer::groups() const {
    std::vector<AudioMixerGroup*> out;
    for (auto& g : groups_) out.push_back(g.get());
    return out;
}

void AudioMixer::Expose(const std::string& parameter, AudioMixerGroup* group) {
    if (group && group->mixer_ == this) exposed_[parameter] = group;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end() || !it->second) return false;
    it->second->SetVolumeDb(value);
    // True means the name was found, not that the value was stored as given: 30 is held as 20, and
    // NaN leaves the volume unchanged.
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end() || !it->second) return false;
    value = it->second->volumeDb();
    return true;
}

void AudioMixer::Read(AssetReader& reader) {
    // The first group listed (or the implicit "Master") is the root; a parent must be listed before its child.
    bool first = true;
    reader.Objects("groups", [&](AssetReader& g, size_t) {
        std::string name, parent;
        float volume = 0.0f;
        g.Field("name", name);
        g.Field("parent", parent);
        g.Field("volume", volume);
        if (name.empty()) {
            g.Error("name", "a group needs a name");
            return;
        }
        AudioMixerGroup* group = nullptr;
        // The constructor has already made the root, so the first named entry renames it and its
        // "parent" is not used. An entry without a name returns before `first` is cleared, so the
        // next one takes its place.
        if (first) {
            master()->name_ = name;
            group = master();
        } else {
            AudioMixerGroup* p = parent.empty() ? master() : FindGroup(parent);
            if (!p) {
                g.Error("parent", "no group \"" + parent + "\" listed before it; put under " + master()->name());
                p = master();
            }
            // A repeated name answers the group already there: its parent stays, but its volume is
            // replaced below.
            group = AddGroup(name, p);
        }
        first = false;
        group->SetVolumeDb(volume);
    });
    if (reader.Has("exposed")) {
        const auto& exposed = reader.json().at("exposed");
        if (!exposed.is_object()) {
            reader.Error("exposed", "expected an object of parameter names to group names");
            return;
        }
        for (auto it = exposed.begin(); it != exposed.end(); ++it) {
            AudioMixerGroup* group = it->is_string() ? FindGroup(it->get<std::string>()) : nullptr;
            if (!group) {
                reader.Error("exposed." + it.key(), "names no group of this mixer");
                continue;
            }
            Expose(it.key(), group);
        }
    }
}

}  // namespace engine
