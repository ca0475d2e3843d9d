#pragma once
// Flies the template rig to a point of interest and back: the preview camera follows a target object
// that moves to the point while the rig blends gameplay -> preview, holds there for the freeze time
// (or until Unfreeze for a negative one) and blends back. Requests made while one runs wait their turn.
// Movement control is off while a preview runs. Nothing in the raid starts one.
#include <memory>

#include "engine/core/Math.hpp"
#include "framework/core/Callbacks.hpp"

namespace engine {
class Transform;
}

namespace CameraRig {

class VirtualCamera;

struct CameraCase {
    engine::Vector3 targetPosition{0.0f};
    float freezeTime = 0.0f;  // negative: until Unfreeze
    float moveTime = 0.0f;
    Corvane::SimpleCallback onStart, onFocused, onFreezeTimeEnded, onFinished;
};

class PreviewCamera {
public:
    // Takes the rig's preview camera and makes "[PREVIEW CAMERA TARGET]" and "[CURVATURE CUSTOM TARGET]"
    // at the origin. Without a preview camera it logs and stays off.
    static void Initialise();
    // Ignored while the rig blends. `debug` skips the flight: onStart now, the rest on the next frame.
    static void Focus(engine::Vector3 targetPosition, float freezeTime, Corvane::SimpleCallback onStart = {},
                      Corvane::SimpleCallback onFocused = {}, Corvane::SimpleCallback onFreezeTimeEnded = {},
                      Corvane::SimpleCallback onFinished = {}, bool debug = false);
    // Ends the hold of the case started with a negative freeze time.
    static void Unfreeze();
    // Drops every case and enables the gameplay camera.
    static void Unload();
    static void Pause();
    static void Resume();
    // The preview target back on the gameplay camera's target, or onto a point.
    static void ResetTargetPosition();
    static void SetTargetPosition(engine::Vector3 position);

    static bool IsActive();
    static bool IsPaused();
    static engine::Transform* PreviewCameraTarget();
    static size_t WaitingCasesCount();
};

}  // namespace CameraRig
