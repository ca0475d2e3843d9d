#pragma once
// One named camera pose of the template camera rig: it follows its target at an offset, looks along a
// fixed rotation and can shake. The rig never applies the pose to the main camera, so in a raid the
// template guns' shakes change only this pose.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/camerarig/CameraLocalData.hpp"
#include "raid/camerarig/CameraType.hpp"

namespace CameraRig {

class VirtualCamera : public engine::Component {
public:
    // Computes the pose while active or blending and with a target.
    void LateUpdate() override;
    void OnDestroy() override;

    void Init() {
        isActive = false;
        isBlending = false;
    }
    void Activate() { isActive = true; }
    void Disable() { isActive = false; }
    void StartTransition() { isBlending = true; }
    void StopTransition() { isBlending = false; }

    void SetTarget(engine::Transform* value) { target = value; }
    void SetFollowOffset(engine::Vector3 offset) { cameraData.followOffset = offset; }
    // Also recomputes the rotation.
    void SetSimpleRotation(engine::Vector3 eulerAngles);
    void SetFov(float fieldOfView) { cameraData.fieldOfView = fieldOfView; }

    // The gain rises from 0 to `gain` over `fadeInTime`, holds for `duration`, then falls back over
    // `fadeOutTime`. Ignored while shaking; the fall-out already counts as not shaking.
    void Shake(float fadeInTime, float fadeOutTime, float duration, float gain);

    bool IsActive() const { return isActive; }
    bool IsBlending() const { return isBlending; }
    bool IsShaking() const { return isShaking; }
    float ShakeGain() const { return shakeGain; }
    CameraType GetCameraType() const { return cameraType; }
    const CameraLocalData& CameraData() const { return cameraData; }
    engine::Transform* Target() const { return target.get(); }

    // Editor fields.
    CameraType cameraType = CameraType::Gameplay;
    CameraLocalData cameraData;
    engine::Ref<engine::Transform> target;

private:
    bool isActive = false;
    bool isBlending = false;
    bool isShaking = false;
    float shakeGain = 0.0f;
    Corvane::TweenCasePtr shakeTweenCase;
};

}  // namespace CameraRig
