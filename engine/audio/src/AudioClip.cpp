/*
 * Builds clips as interleaved floats, from samples handed in or from a WAV file. LoadWav has SDL
 * convert the format and channel layout, keeps the file's own rate for the mixer to resample, and
 * passes the result to Create; both log an error and return null on failure.
 */
#include "engine/audio/AudioClip.hpp"

#include <SDL.h>

#include <cstring>

#include "engine/core/Log.hpp"

namespace engine {

AudioClipPtr AudioClip::Create(std::string name, int channels, int frequency, std::vector<float> samples) {
    if (channels < 1 || channels > 2 || frequency <= 0) {
        Log::Error("Audio clip \"" + name + "\": " + std::to_string(channels) + " channels at " +
                   std::to_string(frequency) + " Hz cannot be played");
        return nullptr;
    }
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->frames_ = int(samples.size() / size_t(channels));
    // Drops a trailing partial frame: five stereo samples make 2 frames and are cut to 4 values.
    samples.resize(size_t(clip->frames_) * size_t(channels));
    clip->data_ = std::move(samples);
    return clip;
}

AudioClipPtr AudioClip::LoadWav(const std::string& path, std::string name) {
    if (name.empty()) {
        name = path;
        if (auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
        // Only an ending is cut: "door.wav" becomes "door", while "a.wav.bak" stays whole.
        if (auto dot = name.rfind(".wav"); dot != std::string::npos && dot + 4 == name.size()) name.erase(dot);
    }
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &buffer, &bytes)) {
        Log::Error("Audio clip \"" + name + "\": " + path + ": " + SDL_GetError());
        return nullptr;
    }
    // The mixer plays mono and stereo; wider layouts are folded down to stereo.
    const int outChannels = format.channels > 2 ? 2 : format.channels;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, Uint8(outChannels),
                          format.freq) < 0) {
        Log::Error("Audio clip \"" + name + "\": " + path + ": " + SDL_GetError());
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place and may need more room than the source, so the buffer is len_mult
    // times its size.
    std::vector<Uint8> work(size_t(bytes) * size_t(cvt.len_mult));
    std::memcpy(work.data(), buffer, bytes);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = int(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Error("Audio clip \"" + name + "\": " + path + ": " + SDL_GetError());
        return nullptr;
    }
    // SDL_ConvertAudio sets len_cvt; when it was not needed the source bytes are already the
    // floats wanted.
    size_t outBytes = cvt.needed ? size_t(cvt.len_cvt) : size_t(bytes);
    std::vector<float> samples(outBytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return Create(std::move(name), outChannels, format.freq, std::move(samples));
}

}  // namespace engine
