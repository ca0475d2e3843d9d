/*
 * Gives the target camera the position, angles and field of view for a wide or tall layout, at
 * Start and again when LateUpdate finds the layout changed.
 */
#include "camp/scene/OrientationCamera.hpp"

#include "camp/ui/OrientationLayout.hpp"

void OrientationCamera::Start() { Apply(OrientationLayout::IsWide()); }

void OrientationCamera::LateUpdate() {
    const bool isWide = OrientationLayout::IsWide();
    if (int(isWide) != applied_) Apply(isWide);
}

void OrientationCamera::Apply(bool isWide) {
    // Recorded even without a camera, so LateUpdate does not call again until the layout changes.
    applied_ = int(isWide);
    engine::Camera* camera = target.get();
    if (!camera) return;
    const View& view = isWide ? wide : tall;
    camera->transform()->SetPosition(view.position);
    camera->transform()->SetEulerAngles(view.euler);
    camera->fieldOfView = view.fieldOfView;
}
