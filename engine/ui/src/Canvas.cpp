/*
 * Registers enabled canvases, finds the canvas above a transform, maps screen points onto a rect's
 * plane and fits root canvases to the screen or a camera's view. Nested canvases take render mode
 * and camera from their root. A ScreenSpaceCamera canvas without a camera is handled as an overlay
 * both in ScreenToPlane and in UpdateRootRect.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "Registry.hpp"
#include "engine/core/Screen.hpp"

namespace engine::ui {

Canvas* CanvasOf(const Transform* t) {
    for (; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

void Canvas::Awake() {
    // A canvas needs a rect; objects made with a plain transform still work as world canvases.
    detail::UI();
}
void Canvas::OnEnable() { detail::UI().canvases.Add(this); }
void Canvas::OnDisable() { detail::UI().canvases.Remove(this); }
void Canvas::OnDestroy() { detail::UI().canvases.Remove(this); }

std::vector<Canvas*> Canvas::allCanvases() { return detail::UI().canvases.Live(); }

// NaN and infinity become 1, and the floor keeps the factor above zero because UpdateRootRect
// divides by it.
void Canvas::SetScaleFactor(float f) { scaleFactor_ = std::isfinite(f) ? std::max(0.0001f, f) : 1.0f; }

bool Canvas::isRootCanvas() const {
    // The search starts at the parent because CanvasOf also looks at the transform it is given.
    Transform* p = transform()->parent();
    return !p || !CanvasOf(p);
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return const_cast<Canvas*>(root);
}

int Canvas::renderOrder() const {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    return rootCanvas()->renderOrder();
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return root->worldCamera.get();
        case RenderMode::WorldSpace: return root->worldCamera ? root->worldCamera.get() : Camera::main();
    }
    return nullptr;
}

bool Canvas::ScreenToPlane(const RectTransform* rect, Vector2 screen, Vector3& world, float* distance) const {
    Camera* cam = eventCamera();
    if (!cam) {
        // Overlay: canvas units are pixels on the z = 0 plane, but a rotated rect still has its own plane.
        Vector3 n = rect->forward(), p0 = rect->position();
        // The ray starts 1000 units before the rect's pivot along z. For an unrotated rect at z =
        // 0, den is 1 and t is 1000, so the hit lands back on z = 0.
        Vector3 o(screen, p0.z - 1000.0f), d(0, 0, 1);
        float den = glm::dot(n, d);
        if (std::fabs(den) < 1e-6f) return false;
        float t = glm::dot(p0 - o, n) / den;
        world = o + d * t;
        if (distance) *distance = 0.0f;
        return true;
    }
    Ray ray = cam->ScreenPointToRay(screen);
    Vector3 n = rect->forward();
    float den = glm::dot(n, ray.direction);
    // A ray parallel to the plane never meets it, and the division below would blow up.
    if (std::fabs(den) < 1e-6f) return false;
    float t = glm::dot(rect->position() - ray.origin, n) / den;
    // The plane lies behind the ray's origin, so the point is not in view.
    if (t < 0) return false;
    world = ray.GetPoint(t);
    if (distance) *distance = t;
    return true;
}

void Canvas::UpdateRootRect() {
    if (!isRootCanvas()) return;
    auto* rt = RectOf(this);
    if (!rt) return;
    Vector2 screen{float(Screen::width()), float(Screen::height())};
    Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    if (renderMode == RenderMode::WorldSpace) return;
    if (cam) screen = Vector2(cam->pixelRect().width, cam->pixelRect().height);
    rt->SetAnchors(Vector2(0.0f), Vector2(0.0f));
    rt->SetPivot(Vector2(0.5f));
    // The size is in canvas units: 1080 pixels at factor 2 give 540 units, which the overlay's
    // local scale of 2 brings back to 1080.
    rt->SetSizeDelta(screen / scaleFactor_);
    if (!cam) {
        rt->SetLocalRotation(math::Identity());
        rt->SetLocalScale(Vector3(scaleFactor_, scaleFactor_, 1.0f));
        if (rt->parent())
            rt->SetPosition(Vector3(screen * 0.5f, 0.0f));
        else
            rt->SetAnchoredPosition(screen * 0.5f);
        return;
    }
    // In front of the camera, filling its view at planeDistance.
    Transform* ct = cam->transform();
    // Stays just beyond the near plane, or the canvas would be clipped.
    float d = std::max(cam->nearClipPlane + 0.01f, planeDistance);
    float worldHeight = cam->orthographic
                            ? cam->orthographicSize * 2.0f
                            : 2.0f * d * std::tan(cam->fieldOfView * 0.5f * math::Deg2Rad);
    // World units per canvas unit. With orthographicSize 5, 1920 pixels and factor 2, the rect is
    // 960 units high and s is 10 / 1920 * 2, so it spans the full 10 world units.
    float s = screen.y > 0 ? worldHeight / screen.y * scaleFactor_ : 1.0f;
    rt->SetRotation(ct->rotation());
    rt->SetPosition(ct->position() + ct->forward() * d);
    Vector3 ps = rt->parent() ? rt->parent()->lossyScale() : Vector3(1.0f);
    // Dividing by the parent's scale cancels it, leaving s as the world scale; a zero axis divides
    // by 1 instead.
    rt->SetLocalScale(Vector3(s / (ps.x != 0 ? ps.x : 1), s / (ps.y != 0 ? ps.y : 1), s / (ps.z != 0 ? ps.z : 1)));
}

}  // namespace engine::ui
