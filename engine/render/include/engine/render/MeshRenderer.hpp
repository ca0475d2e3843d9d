#pragma once
// A renderer that draws the mesh of its object's MeshFilter.
#include <memory>
#include <string>

#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<const Mesh> drawnMesh() const override;
};

// A new object with a filter and renderer for a primitive (a collider is the physics module's business).
GameObject* CreatePrimitive(PrimitiveType type, const std::string& name = "");

}  // namespace engine
