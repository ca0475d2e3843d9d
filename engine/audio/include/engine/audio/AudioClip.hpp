#pragma once
// Sampled sound: interleaved float frames at the clip's own rate, loaded from WAV or made in code.
// Clips are immutable once made and shared by every source that plays them.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    // `samples` holds channels x frames values in -1..1. Channels are 1 or 2.
    static AudioClipPtr Create(std::string name, int channels, int frequency, std::vector<float> samples);
    // Any WAV the platform's decoder reads (PCM 8/16/24/32-bit, float, ADPCM). Null, logged, on failure.
    static AudioClipPtr LoadWav(const std::string& path, std::string name = {});

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int samples() const { return frames_; }  // frames per channel
    float length() const { return frequency_ > 0 ? float(frames_) / float(frequency_) : 0.0f; }
    const std::vector<float>& data() const { return data_; }
    // A stand-in for a clip whose file is missing: it plays, and is silent.
    bool silent() const { return frames_ == 0; }

private:
    AudioClip() = default;
    std::string name_;
    int channels_ = 1;
    int frequency_ = 44100;
    int frames_ = 0;
    std::vector<float> data_;
};

}  // namespace engine
