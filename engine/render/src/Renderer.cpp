/*
 * Keeps the list of enabled renderers and works out what each one draws, where it is and whether a
 * camera sees it. isVisible builds on the rest: it asks isDrawn, takes the world box from bounds,
 * then tests that box in the clip space of each camera that sees the object's layer.
 */
#include "engine/render/Renderer.hpp"

#include <array>

#include "engine/core/ComponentList.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"

namespace engine {
namespace {

ComponentList<Renderer>& Live() {
    static ComponentList<Renderer> list;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Loop::AddResetHook([] { list.Clear(); });
    }
    return list;
}

bool InView(const Camera& cam, const Bounds& b) {
    Matrix4x4 m = cam.projectionMatrix() * cam.worldToCameraMatrix();
    std::array<Vector4, 8> clip;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the signs: 5 gives (+, -, +), so 0 to 7 reach all eight corners.
        Vector3 p = b.center() + b.extents() * Vector3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
        clip[size_t(i)] = m * Vector4(p, 1.0f);
    }
    // Outside when every corner lies beyond one of the six clip planes.
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            bool allOut = true;
            for (const Vector4& c : clip)
                if (side * c[axis] <= c.w) {
                    allOut = false;
                    break;
                }
            if (allOut) return false;
        }
    // A box near a corner of the view can get here while out of sight, since no single plane has
    // all its corners outside; the test errs towards visible.
    return true;
}

}  // namespace

void Renderer::OnEnable() { Live().Add(this); }
void Renderer::OnDisable() { Live().Remove(this); }

std::vector<Renderer*> Renderer::All() { return Live().Items(); }

Material* Renderer::material() {
    // instance_ remembers the copy from an earlier call, so repeated calls return it; after
    // another material is assigned, the next call clones that one.
    if (sharedMaterial && sharedMaterial.get() == instance_) return instance_;
    if (sharedMaterial) {
        sharedMaterial = sharedMaterial->Clone();
    } else {
        sharedMaterial = std::make_shared<Material>(Color::white());
        sharedMaterial->SetIdentity("Material", name() + " (Instance)");
    }
    instance_ = sharedMaterial.get();
    return instance_;
}

SurfaceValues Renderer::surface() const { return ResolveSurface(sharedMaterial.get(), HasPropertyBlock() ? &block_ : nullptr); }

bool Renderer::isDrawn() const {
    return isActiveAndEnabled() && shadowCastingMode != ShadowCastingMode::ShadowsOnly && drawnMesh() != nullptr;
}

Bounds Renderer::bounds() const {
    auto mesh = drawnMesh();
    // Without a mesh the box has no size and sits at the object's position.
    if (!mesh) return Bounds{transform()->position(), transform()->position()};
    Bounds local = mesh->bounds();
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Vector3 c(m * Vector4(local.center(), 1.0f));
    // Each world extent is the sum of the local extents along the turned axes.
    Vector3 e(0.0f);
    // Absolute values keep opposite signs from cancelling. A quarter turn about z takes extents
    // (2, 1, 0) to (1, 2, 0).
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) e[i] += std::abs(m[j][i]) * local.extents()[j];
    return Bounds{c - e, c + e};
}

bool Renderer::isVisible() const {
    if (!isDrawn()) return false;
    Bounds b = bounds();
    for (Camera* cam : Camera::allCameras())
        if (cam->SeesLayer(gameObject()->layer()) && InView(*cam, b)) return true;
    return false;
}

}  // namespace engine
