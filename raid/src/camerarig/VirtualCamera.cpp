/*
 * Keeps a virtual camera's data placed at its target plus an offset, with an optional random
 * shake. LateUpdate does this while the camera is active or blending, so both ends of a blend keep
 * moving. The shake tweens only set shakeGain and isShaking, which LateUpdate reads.
 */
#include "raid/camerarig/VirtualCamera.hpp"

#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "framework/tween/Tween.hpp"

namespace CameraRig {

void VirtualCamera::LateUpdate() {
    if (!isActive && !isBlending) return;
    engine::Transform* followed = target.get();
    if (!followed) return;
    engine::Vector3 position = followed->position() + cameraData.followOffset;
    // Added to a position computed afresh from the target, so the random offsets do not add up
    // over frames.
    if (isShaking) position += engine::Random::onUnitSphere() * shakeGain * engine::Time::deltaTime();
    cameraData.UpdatePosition(position);
    cameraData.UpdateRotation(engine::math::Euler(cameraData.simpleRotation));
}

void VirtualCamera::OnDestroy() {
    if (shakeTweenCase) shakeTweenCase->Kill();
}

void VirtualCamera::SetSimpleRotation(engine::Vector3 eulerAngles) {
    cameraData.simpleRotation = eulerAngles;
    // Applied at once, because LateUpdate skips a camera that is neither active nor blending.
    cameraData.UpdateRotation(engine::math::Euler(eulerAngles));
}

void VirtualCamera::Shake(float fadeInTime, float fadeOutTime, float duration, float gain) {
    // A shake under way is neither restarted nor lengthened by another call.
    if (isShaking) return;
    // An earlier tween may still be writing shakeGain and would work against the new fade-in.
    if (shakeTweenCase && !shakeTweenCase->IsCompleted()) shakeTweenCase->Kill();
    isShaking = true;
    engine::Ref<VirtualCamera> self(this);
    shakeTweenCase = Corvane::Tween::DoFloat(gameObject(), 0.0f, gain, fadeInTime, [self](float value) {
        if (VirtualCamera* camera = self.get()) camera->shakeGain = value;
    });
    shakeTweenCase->OnComplete([self, fadeOutTime, duration, gain] {
        VirtualCamera* camera = self.get();
        if (!camera) return;
        // The completion call of the fall-out also clears the flag, so a zero-length one still ends.
        camera->shakeTweenCase = Corvane::Tween::DoFloat(
            camera->gameObject(), gain, 0.0f, fadeOutTime,
            [self](float value) {
                if (VirtualCamera* c = self.get()) {
                    c->shakeGain = value;
                    c->isShaking = false;
                }
            },
            duration);
    });
}

}  // namespace CameraRig
