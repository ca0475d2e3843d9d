#pragma once
// How long a switch between two virtual cameras takes and how it eases, and the per-pair table entry.
#include "framework/tween/Ease.hpp"
#include "raid/camerarig/CameraType.hpp"

namespace CameraRig {

class CameraBlendData {
public:
    CameraBlendData() = default;
    CameraBlendData(float time, Corvane::Ease::Type ease) : BlendTime(time), BlendEaseType(ease) {}

    void OverrideBlendTime(float value) { BlendTime = value; }

    float BlendTime = 0.5f;  // 0 or less: the switch is immediate
    Corvane::Ease::Type BlendEaseType = Corvane::Ease::Type::SineInOut;
};

// The blend from `firstCameraType` to `secondCameraType` (ordered).
struct CameraBlendSettings {
    CameraType firstCameraType = CameraType::Gameplay;
    CameraType secondCameraType = CameraType::Preview;
    CameraBlendData blendData;
};

}  // namespace CameraRig
