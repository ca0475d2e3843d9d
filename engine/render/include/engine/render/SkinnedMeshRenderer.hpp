#pragma once
// A renderer that holds its own mesh (there is no skinning: the mesh moves with its transform).
#include <memory>

#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<const Mesh> sharedMesh;
    std::shared_ptr<const Mesh> drawnMesh() const override { return sharedMesh; }
};

}  // namespace engine
