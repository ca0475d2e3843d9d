#pragma once
// One running switch between two virtual cameras: both are marked blending while a 0-to-1 value
// tween lerps a working copy of the first camera's data toward the second's.
#include <memory>

#include "engine/core/Object.hpp"
#include "framework/core/Callbacks.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/camerarig/CameraBlendData.hpp"
#include "raid/camerarig/CameraLocalData.hpp"
#include "raid/camerarig/VirtualCamera.hpp"

namespace CameraRig {

class CameraBlendCase {
public:
    // Starts at once; `onComplete` runs after both cameras stopped blending.
    CameraBlendCase(VirtualCamera* firstCamera, VirtualCamera* secondCamera, const CameraBlendData& blendData,
                    Corvane::SimpleCallback onComplete);
    // Kills the tween: no completion.
    void Clear();

    const CameraLocalData& CameraData() const { return *cameraData; }
    VirtualCamera* FirstCamera() const { return firstCamera.get(); }
    VirtualCamera* SecondCamera() const { return secondCamera.get(); }
    const Corvane::TweenCasePtr& TweenCase() const { return tweenCase; }

    // The working data at blend value `t` (clamped to 0..1; the rotation slerps).
    static CameraLocalData Lerp(const CameraLocalData& a, const CameraLocalData& b, float t);

private:
    engine::Ref<VirtualCamera> firstCamera, secondCamera;
    CameraBlendData cameraBlendData;
    // Shared with the tween's steps, which may outlive this case by a pass.
    std::shared_ptr<CameraLocalData> cameraData = std::make_shared<CameraLocalData>();
    Corvane::TweenCasePtr tweenCase;
};

}  // namespace CameraRig
