/*
 * Blends the data of one virtual camera into that of another over a timed tween. The constructor
 * marks both cameras as in transition and starts the tween, which writes each mix into cameraData.
 * Completion ends both transitions and then calls the caller back.
 */
#include "raid/camerarig/CameraBlendCase.hpp"

#include "framework/tween/Tween.hpp"

namespace CameraRig {

CameraBlendCase::CameraBlendCase(VirtualCamera* first, VirtualCamera* second, const CameraBlendData& blendData,
                                 Corvane::SimpleCallback onComplete)
    : firstCamera(first), secondCamera(second), cameraBlendData(blendData) {
    if (first) {
        first->StartTransition();
        *cameraData = first->CameraData();
    }
    if (second) second->StartTransition();
    engine::Ref<VirtualCamera> a = firstCamera, b = secondCamera;
    // Stands in for either camera once it is missing, so the blend still has data to mix.
    const CameraLocalData start = *cameraData;
    // Bound to the second camera's object: a blend into a camera that is gone ends silently.
    tweenCase = Corvane::Tween::DoFloat(second ? second->gameObject() : nullptr, 0.0f, 1.0f, blendData.BlendTime,
                                        [data = cameraData, a, b, start](float t) {
                                            // Both cameras are read again at each step, so the
                                            // blend follows them while they move.
                                            const CameraLocalData& to = b ? b->CameraData() : start;
                                            *data = Lerp(a ? a->CameraData() : start, to, t);
                                        });
    tweenCase->SetEasing(blendData.BlendEaseType);
    tweenCase->OnComplete([a, b, done = std::move(onComplete)] {
        // Transitions end before the callback, so it finds neither camera still in one.
        if (VirtualCamera* c = a.get()) c->StopTransition();
        if (VirtualCamera* c = b.get()) c->StopTransition();
        if (done) done();
    });
}

void CameraBlendCase::Clear() {
    if (tweenCase) tweenCase->Kill();
}

CameraLocalData CameraBlendCase::Lerp(const CameraLocalData& a, const CameraLocalData& b, float t) {
    using engine::math::Lerp;
    // Limits an easing that overshoots: 1.1 counts as 1. A field of view going from 60 to 40 at
    // 0.25 gives 55.
    const float k = engine::math::Clamp01(t);
    CameraLocalData out = a;
    out.fieldOfView = Lerp(a.fieldOfView, b.fieldOfView, k);
    out.nearClipPlane = Lerp(a.nearClipPlane, b.nearClipPlane, k);
    out.farClipPlane = Lerp(a.farClipPlane, b.farClipPlane, k);
    out.followOffset = Lerp(a.followOffset, b.followOffset, k);
    out.simpleRotation = Lerp(a.simpleRotation, b.simpleRotation, k);
    out.Position = Lerp(a.Position, b.Position, k);
    // Rotations are interpolated along the arc between them, unlike the plain per-component mix of
    // the fields above.
    out.Rotation = engine::math::Slerp(a.Rotation, b.Rotation, k);
    return out;
}

}  // namespace CameraRig
