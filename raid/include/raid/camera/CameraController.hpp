#pragma once
// The raid's follow camera: a chain of transforms. The rig root sits on the followed character every
// frame, after the character has moved; the swing arm under it carries the yaw the player turns by
// dragging on the HUD (and so turns the controls, which read the camera's yaw); the camera root under
// the arm is pushed back along its local z by the equipped gun's reach; the main camera hangs below and
// shakes in position only, never in rotation.
//
// The character sits above this area, so it hands itself over: SetFollowTarget and SetDistance may be
// called before the rig of the scene exists and are applied when it wakes.
#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"
#include "framework/tween/TweenCase.hpp"

namespace Zarn {

class CameraController final : public engine::Component {
public:
    // After the character's Update and the navigation agents.
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The rig of the current scene, or null.
    static CameraController* Instance();

    // What the rig follows (the player character, from its Init). Null stops following.
    static void SetFollowTarget(engine::Transform* target);
    // The gun's reach, as minus its range: the camera root goes to `distance - Distance` over 0.2 s, a
    // tween still running is dropped first. Without a rig yet, the next rig starts there.
    static void SetDistance(float distance);
    // Restarts the main camera's shake from its beginning. Nothing without a rig.
    static void Shake();

    // The main camera's yaw in degrees (0..360), which the character's movement is turned by; 0 without
    // a main camera.
    static float CameraYaw();
    // Turns the swing arm about the vertical axis, keeping its pitch (the HUD's camera drag).
    void AddYaw(float degrees);

    engine::Transform* FollowTarget() const { return followed.get(); }

    // Editor fields.
    float Distance = 2.0f;  // subtracted from every requested distance
    engine::Ref<engine::Transform> SwingArm;
    engine::Ref<engine::Transform> CameraRoot;
    engine::Ref<engine::Transform> MainCameraTransform;
    float shakeMagnitude = 0.35f;  // metres at the start of a shake
    float shakeDuration = 0.3f;    // seconds of scaled time

private:
    void ApplyDistance(float distance, bool animate);

    engine::Ref<engine::Transform> followed;
    Corvane::TweenCasePtr CameraRootTween;
    Corvane::TweenCasePtr shakeCase;
    engine::Vector3 cameraRestPosition{0.0f};  // the main camera's local position between shakes
};

}  // namespace Zarn
