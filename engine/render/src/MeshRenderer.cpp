/*
 * Looks up the mesh to draw on each call from the object's MeshFilter, null without one, and
 * builds ready-made shape objects carrying both components.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/MeshFilter.hpp"

namespace engine {

std::shared_ptr<const Mesh> MeshRenderer::drawnMesh() const {
    auto* f = GetComponent<MeshFilter>();
    return f ? f->mesh : nullptr;
}

GameObject* CreatePrimitive(PrimitiveType type, const std::string& name) {
    static const char* names[] = {"Cube", "Sphere", "Cylinder", "Capsule", "Plane", "Quad"};
    // The enum's number picks the fallback name, so the table must follow PrimitiveType's order.
    GameObject* go = GameObject::Create(name.empty() ? names[int(type)] : name);
    go->AddComponent<MeshFilter>()->mesh = Mesh::Primitive(type);
    go->AddComponent<MeshRenderer>();
    return go;
}

}  // namespace engine
