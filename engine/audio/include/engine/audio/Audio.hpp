#pragma once
// The audio service: our own mixer and the output device. Every frame the mixer renders what the frame
// needs; in a windowed run it feeds SDL's audio device, headless (or without a device) it only moves the
// playback of every source on, so positions and ends are the same either way.
namespace engine {

class Audio {
public:
    static constexpr int kOutputRate = 48000;  // stereo float frames per second

    // Opens the default output device; false (logged) when there is none. Windowed runs only.
    static bool OpenDevice();
    static void CloseDevice();
    static bool deviceOpen();

    // Renders `frames` interleaved stereo frames into `out` (overwriting it) and moves playback on by as
    // much. Tests call this directly; the frame loop calls it for the device.
    static void Mix(float* out, int frames);
    // Moves playback on by `frames` without rendering.
    static void Advance(int frames);

    // Sources playing now.
    static int playingCount();

    // Registers the "AudioMixer" asset type (call before loading the content).
    static void RegisterAssetTypes();
};

}  // namespace engine
