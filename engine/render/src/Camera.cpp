/*
 * Tracks the enabled cameras and converts points between world space, viewport space (0 to 1
 * across the camera's rect) and screen pixels. World points go through the view and projection
 * matrices; the way back is computed directly from the field of view or orthographic size, so both
 * directions must use the same clamps. In viewport and screen points, z is the distance along the
 * camera's forward axis, not a clip depth. Screen conversions are viewport conversions plus the
 * pixel rect.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Screen.hpp"
#include "engine/core/Transform.hpp"

namespace engine {
namespace {

struct Cameras {
    std::vector<Ref<Camera>> enabled;
    bool hookAdded = false;
};

Cameras& C() {
    static Cameras c;
    if (!c.hookAdded) {
        // Set before the hook is registered, so a nested call to C() cannot add a second one.
        c.hookAdded = true;
        Loop::AddResetHook([] { C().enabled.clear(); });
    }
    return c;
}

// Also sweeps out references that have become empty.
void Forget(Camera* cam) {
    std::erase_if(C().enabled, [&](const Ref<Camera>& r) { return !r || r.get() == cam; });
}

}  // namespace

void Camera::OnEnable() {
    // Removed first, so a camera is listed once and moves to the end when enabled again.
    Forget(this);
    C().enabled.push_back(this);
}
void Camera::OnDisable() { Forget(this); }
void Camera::OnDestroy() { Forget(this); }

// The earliest enabled match wins; depth plays no part.
Camera* Camera::main() {
    for (auto& r : C().enabled)
        if (Camera* c = r.get(); c && c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (auto& r : C().enabled)
        if (Camera* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so cameras of equal depth stay in the order they were enabled.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Vector2 Camera::targetSize() const {
    if (targetTexture) return {float(targetTexture->width()), float(targetTexture->height())};
    return {float(Screen::width()), float(Screen::height())};
}

Rect Camera::pixelRect() const {
    Vector2 s = targetSize();
    // The edges are clamped, not the size: x -0.25 with width 0.5 on an 800 pixel target leaves 0
    // to 0.25, which is 200 pixels.
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return Rect{x0 * s.x, y0 * s.y, std::max(0.0f, x1 - x0) * s.x, std::max(0.0f, y1 - y0) * s.y};
}

int Camera::pixelWidth() const { return int(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return int(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
    // Near stays above zero and far beyond near, as the projection divides by their difference.
    float n = std::max(1e-4f, nearClipPlane);
    float f = std::max(n + 1e-4f, farClipPlane);
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, n, f);
    }
    float fov = std::clamp(fieldOfView, 1e-3f, 179.0f) * math::Deg2Rad;
    return glm::perspectiveLH_NO(fov, aspect(), n, f);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Transform* t = transform();
    return math::TRS(t->position(), t->rotation(), Vector3(1.0f));
}

Matrix4x4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 cam = worldToCameraMatrix() * Vector4(world, 1.0f);
    Vector4 clip = projectionMatrix() * cam;
    // Keeps the division finite for points in the camera's own plane. Behind a perspective camera
    // w is negative, so x and y come out mirrored; a negative z tells the caller.
    float w = std::fabs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, cam.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    // Half the view's height at depth v.z: a 60 degree view at depth 10 gives 10 * tan(30), about
    // 5.77.
    float halfH = orthographic ? orthographicSize
                               : v.z * std::tan(std::clamp(fieldOfView, 1e-3f, 179.0f) * math::Deg2Rad * 0.5f);
    Vector3 cam(nx * halfH * aspect(), ny * halfH, v.z);
    return Vector3(cameraToWorldMatrix() * Vector4(cam, 1.0f));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    float n = std::max(1e-4f, nearClipPlane);
    Vector3 a = ViewportToWorldPoint(Vector3(v.x, v.y, n));
    if (orthographic) return Ray(a, transform()->forward());
    // A second point one unit deeper at the same viewport position gives the perspective ray its
    // direction.
    Vector3 b = ViewportToWorldPoint(Vector3(v.x, v.y, n + 1.0f));
    return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
