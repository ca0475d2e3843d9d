/*
 * Carries a camera rig along with a followed target and changes its distance, yaw and shake. The
 * rig that woke last is registered in a shared state, which the static calls go through. That
 * state also keeps a target or distance requested before a rig exists: Awake takes up the
 * distance, LateUpdate the target.
 */
#include "raid/camera/CameraController.hpp"

#include <optional>

#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Loop.hpp"
#include "engine/render/Camera.hpp"
#include "framework/tween/TransformTweenCases.hpp"

namespace Zarn {
namespace {

constexpr float kDistanceTweenSeconds = 0.2f;

struct State {
    engine::Ref<CameraController> instance;
    engine::Ref<engine::Transform> followTarget;
    std::optional<float> pendingDistance;  // asked for before the scene's rig woke
};

State& S() {
    static State s;
    // The static initialiser registers the hook once, on the first call; a loop reset then empties
    // the state, which would otherwise outlast it.
    static const bool hooked = (engine::Loop::AddResetHook([] { S() = State{}; }), true);
    (void)hooked;
    return s;
}

}  // namespace

CameraController* CameraController::Instance() { return S().instance.get(); }

void CameraController::Awake() {
    State& s = S();
    s.instance = this;
    // Must be read before a shake moves the camera, since Shake returns it to this position first.
    if (MainCameraTransform) cameraRestPosition = MainCameraTransform->localPosition();
    if (s.pendingDistance) {
        // Placed directly, without a tween, so the rig starts at the requested distance.
        ApplyDistance(*s.pendingDistance, false);
        s.pendingDistance.reset();
    }
}

void CameraController::OnDestroy() {
    State& s = S();
    // Another rig may have registered since; only this rig's own entry is cleared.
    if (s.instance == this) s.instance.reset();
    if (CameraRootTween) CameraRootTween->Kill();
    if (shakeCase) shakeCase->Kill();
}

void CameraController::LateUpdate() {
    // Covers a rig that woke after the target was set, and one whose own target is gone.
    if (!followed) followed = S().followTarget;
    if (engine::Transform* target = followed.get()) transform()->SetPosition(target->position());
}

void CameraController::SetFollowTarget(engine::Transform* target) {
    State& s = S();
    // Kept in the state as well as on the rig, so a later rig finds it.
    s.followTarget = target;
    if (CameraController* rig = s.instance.get()) rig->followed = target;
}

void CameraController::SetDistance(float distance) {
    State& s = S();
    if (CameraController* rig = s.instance.get())
        rig->ApplyDistance(distance, true);
    else
        s.pendingDistance = distance;
}

void CameraController::ApplyDistance(float distance, bool animate) {
    // The running tween has to stop first, or it would go on writing z against the new value.
    if (CameraRootTween) CameraRootTween->Kill();
    CameraRootTween.reset();
    engine::Transform* root = CameraRoot.get();
    if (!root) return;
    // The local z is relative to the base Distance: with a base of 10, asking for 13 gives z 3 and
    // asking for 10 gives z 0. The local x and y keep their values in the direct move.
    const float z = distance - Distance;
    if (animate)
        CameraRootTween = Corvane::TransformTweenCases::DOLocalMoveZ(root, z, kDistanceTweenSeconds);
    else
        root->SetLocalPosition({root->localPosition().x, root->localPosition().y, z});
}

void CameraController::Shake() {
    CameraController* rig = S().instance.get();
    if (!rig || !rig->MainCameraTransform) return;
    engine::Transform* camera = rig->MainCameraTransform.get();
    if (rig->shakeCase) rig->shakeCase->Kill();
    // From rest, so a shake restarted mid-way does not leave the camera off its place.
    camera->SetLocalPosition(rig->cameraRestPosition);
    // The curve falls in a straight line from 1 at time 0 to 0 at time 1.
    rig->shakeCase = Corvane::TransformTweenCases::DOShake(camera, rig->shakeMagnitude, rig->shakeDuration)
                         ->SetCurveEasing(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
}

float CameraController::CameraYaw() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform()->eulerAngles().y : 0.0f;
}

// Turns the swing arm about its local y axis and leaves its other two angles as read; without an
// arm nothing happens.
void CameraController::AddYaw(float degrees) {
    engine::Transform* arm = SwingArm.get();
    if (!arm) return;
    engine::Vector3 euler = arm->localEulerAngles();
    euler.y += degrees;
    arm->SetLocalEulerAngles(euler);
}

}  // namespace Zarn
