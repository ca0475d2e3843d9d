/*
 * Lets a caller pull mixed frames or only move playback on, and opens and closes the SDL output.
 * The device id is kept in the mixer's state, so the calls here and the per-frame step act on the
 * same value, with 0 for no device.
 */
#include "engine/audio/Audio.hpp"

#include <SDL.h>

#include <string>

#include "Mixer.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/Log.hpp"

namespace engine {

void Audio::Mix(float* out, int frames) {
    if (frames > 0 && out) detail::Mixer::Render(out, frames);
}

void Audio::Advance(int frames) {
    if (frames > 0) detail::Mixer::Render(nullptr, frames);
}

int Audio::playingCount() { return detail::Mixer::PlayingCount(); }

bool Audio::OpenDevice() {
    if (detail::Mixer::device()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no audio system (") + SDL_GetError() + "); playing silently");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    // SDL converts to what the device takes.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device) {
        Log::Warning(std::string("Audio: no output device (") + SDL_GetError() + "); playing silently");
        // SDL counts initialisations of a subsystem, so the one taken above is given back.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    detail::Mixer::SetDevice(device);
    // SDL opens a device paused; queued samples would stay unplayed without this.
    SDL_PauseAudioDevice(device, 0);
    detail::Mixer::EnsureInstalled();
    return true;
}

void Audio::CloseDevice() {
    const SDL_AudioDeviceID device = detail::Mixer::device();
    // With no device there is no initialisation to give back either.
    if (!device) return;
    SDL_CloseAudioDevice(device);
    detail::Mixer::SetDevice(0);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::deviceOpen() { return detail::Mixer::device() != 0; }

void Audio::RegisterAssetTypes() { AssetDatabase::RegisterType<AudioMixer>("AudioMixer"); }

}  // namespace engine
