/*
 * Tweens the volume of an audio source: VolumeProperty says how to read and write it,
 * PropertyTweenCase builds a case on that, and DOVolume starts the case with v as the end value.
 */
#include "framework/tween/AudioTweenCases.hpp"

#include "framework/tween/TweenCaseFunction.hpp"

namespace Corvane {
namespace {

struct VolumeProperty {
    using Target = engine::AudioSource;
    using Value = float;
    static Value Get(const Target& s) { return s.volume; }
    static void Set(Target& s, const Value& v) { s.volume = v; }
};

using Volume = PropertyTweenCase<VolumeProperty>;

}  // namespace

TweenCasePtr AudioTweenCases::DOVolume(engine::AudioSource* o, float v, float time, float delay, bool u,
                                       UpdateMethod m) {
    return tween_detail::Start<Volume>("DOVolume", o, time, delay, u, m, v);
}

}  // namespace Corvane
