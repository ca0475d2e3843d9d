#pragma once
// One named camera pose of the template camera rig. The rig never drives the main camera in a raid;
// the template guns still shake the gameplay camera.
//
// Face for the raid boot and the guns: the type, the flags and Shake. The template owner fills in the
// pose, the shake tween and the blends.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace CameraRig {

enum class CameraType : int { Gameplay = 0, Preview = 1 };

class VirtualCamera : public engine::Component {
public:
    void Init() {
        isActive = false;
        isBlending = false;
    }
    void Activate() { isActive = true; }
    void Disable() { isActive = false; }
    // Ignored while already shaking.
    void Shake(float fadeInTime, float fadeOutTime, float duration, float gain);

    bool IsActive() const { return isActive; }
    bool IsBlending() const { return isBlending; }
    bool IsShaking() const { return isShaking; }
    CameraType GetCameraType() const { return cameraType; }

    CameraType cameraType = CameraType::Gameplay;  // editor

protected:
    bool isActive = false;
    bool isBlending = false;
    bool isShaking = false;
    float shakeGain = 0.0f;
};

}  // namespace CameraRig
