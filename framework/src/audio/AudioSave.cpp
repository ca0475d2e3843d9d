/*
 * Holds the volume of each audio type for saving and converts the list to and from JSON. Flush
 * pulls current values from AudioController, while loading keeps just the entries that pass its
 * checks.
 */
#include "framework/audio/AudioSave.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "framework/audio/AudioController.hpp"

namespace Corvane {

// Rebuilds the list in enum order, with 1 for a type that was never set.
void AudioSave::Flush() {
    VolumeDatas.clear();
    for (int t = 0; t < kAudioTypeCount; ++t)
        VolumeDatas.push_back(VolumeData{AudioType(t), AudioController::GetVolume(AudioType(t))});
}

void to_json(nlohmann::json& j, const AudioSave& s) {
    nlohmann::json list = nlohmann::json::array();
    for (const VolumeData& v : s.VolumeDatas) list.push_back({{"AudioType", int(v.AudioType)}, {"Volume", v.Volume}});
    j = nlohmann::json{{"VolumeDatas", std::move(list)}};
}

void from_json(const nlohmann::json& j, AudioSave& s) {
    s.VolumeDatas.clear();
    if (!j.is_object() || !j.contains("VolumeDatas")) return;
    const nlohmann::json& list = j.at("VolumeDatas");
    if (!list.is_array()) return;
    for (const nlohmann::json& e : list) {
        if (!e.is_object()) continue;
        const auto type = e.find("AudioType");
        const auto volume = e.find("Volume");
        // The kinds are tested first because get throws on a mismatch; a bad entry is skipped and
        // the rest still load.
        if (type == e.end() || !type->is_number_integer() || volume == e.end() || !volume->is_number()) continue;
        const int t = type->get<int>();
        const float v = volume->get<float>();
        if (t < 0 || t >= kAudioTypeCount || !std::isfinite(v)) {
            engine::Log::Warning("[AudioController]: dropped a stored volume that is not a volume");
            continue;
        }
        // A stored 1.5 becomes 1. NaN was rejected above, since clamp would let it through.
        s.VolumeDatas.push_back(VolumeData{AudioType(t), std::clamp(v, 0.0f, 1.0f)});
    }
}

}  // namespace Corvane
