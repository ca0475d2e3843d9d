#pragma once
// The mesh a MeshRenderer on the same object draws.
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/render/Mesh.hpp"

namespace engine {

class MeshFilter : public Component {
public:
    // A primitive, or a mesh the game made and keeps editing (the GL side follows its version).
    std::shared_ptr<const Mesh> mesh;
};

}  // namespace engine
