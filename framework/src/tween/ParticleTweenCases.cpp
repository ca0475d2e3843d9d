/*
 * Waits for a particle system to finish instead of moving a value. Finished is the test handed to
 * StartWait as a type, and it holds once the system is no longer alive.
 */
#include "framework/tween/ParticleTweenCases.hpp"

#include "framework/tween/TweenCaseFunction.hpp"

namespace Corvane {
namespace {
struct Finished {
    bool operator()(const engine::ParticleSystem& p) const { return !p.IsAlive(); }
};
}  // namespace

TweenCasePtr ParticleTweenCases::WaitForEnd(engine::ParticleSystem* tweenObject, float delay, bool unscaledTime,
                                            UpdateMethod tweenType) {
    return tween_detail::StartWait<engine::ParticleSystem, Finished>("WaitForEnd", tweenObject, delay, unscaledTime,
                                                                      tweenType);
}

}  // namespace Corvane
