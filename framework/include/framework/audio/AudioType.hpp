#pragma once
// The two kinds of sound whose volumes the player sets apart.
#include <functional>

namespace Corvane {

enum class AudioType { Music = 0, Sound = 1 };
inline constexpr int kAudioTypeCount = 2;

using OnVolumeChangedCallback = std::function<void(AudioType type, float volume)>;
// A clip finished (AudioCase).
using AudioCallback = std::function<void()>;

}  // namespace Corvane
