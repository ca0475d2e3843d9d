#pragma once
// The pose and lens one virtual camera asks for: what a blend lerps between.
#include "engine/core/Math.hpp"

namespace CameraRig {

class CameraLocalData {
public:
    CameraLocalData() = default;
    CameraLocalData(engine::Vector3 offset, engine::Vector3 rotation)
        : followOffset(offset), simpleRotation(rotation), Position(offset), Rotation(engine::math::Euler(rotation)) {}

    void UpdatePosition(engine::Vector3 position) { Position = position; }
    void UpdateRotation(engine::Quaternion rotation) { Rotation = rotation; }

    float fieldOfView = 60.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100.0f;
    engine::Vector3 followOffset{0.0f};
    engine::Vector3 simpleRotation{0.0f};  // Euler degrees

    // Derived each late frame from the target, the offset and the rotation.
    engine::Vector3 Position{0.0f};
    engine::Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace CameraRig
