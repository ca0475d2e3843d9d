#include "raid/camerarig/VirtualCamera.hpp"

namespace CameraRig {

void VirtualCamera::Shake(float fadeInTime, float fadeOutTime, float duration, float gain) {
    if (isShaking) return;
    // The pose follows no target in a raid, so a shake only marks the camera; the fade tweens that end it
    // come with the rig's pose.
    shakeGain = gain;
}

}  // namespace CameraRig
