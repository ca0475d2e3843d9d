#include "engine/audio/AudioMixerGroup.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioMixerGroup::DbToGain(float db) {
    if (db <= kSilentDb) return 0.0f;
    return std::pow(10.0f, std::min(db, kMaxDb) / 20.0f);
}

void AudioMixerGroup::SetVolumeDb(float db) {
    if (std::isnan(db)) return;
    volumeDb_ = std::clamp(db, kSilentDb, kMaxDb);
}

float AudioMixerGroup::gain() const {
    float g = 1.0f;
    // Parents are made before children, so the chain always ends.
    for (const AudioMixerGroup* group = this; group; group = group->parent_.get()) g *= DbToGain(group->volumeDb_);
    return g;
}

}  // namespace engine
