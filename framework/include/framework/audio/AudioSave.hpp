#pragma once
// The save object "audio": one volume per audio type, stored as
//   {"VolumeDatas": [{"AudioType": 0, "Volume": 1.0}, {"AudioType": 1, "Volume": 0.0}]}
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/audio/AudioType.hpp"
#include "framework/save/ISaveObject.hpp"

namespace Corvane {

struct VolumeData {
    Corvane::AudioType AudioType = Corvane::AudioType::Music;
    float Volume = 1.0f;
};

class AudioSave final : public ISaveObject {
public:
    static constexpr const char* kSaveName = "audio";

    // One entry per audio type, in enumeration order, from the sound service's volumes.
    void Flush() override;

    std::vector<VolumeData> VolumeDatas;

    friend void to_json(nlohmann::json& j, const AudioSave& s);
    // Entries of an unknown type or without a finite volume are left out; volumes are kept in 0..1.
    friend void from_json(const nlohmann::json& j, AudioSave& s);
};

}  // namespace Corvane
