#pragma once
// GPU copies of the meshes the data side owns, uploaded again when their version moves. Entries whose
// mesh is gone are dropped at the start of each frame.
#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.hpp"

namespace engine::gl::detail {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
    uint64_t version = 0;
    std::weak_ptr<const Mesh> owner;
};

class MeshCache {
public:
    ~MeshCache() { Clear(); }
    const GpuMesh* Get(const std::shared_ptr<const Mesh>& mesh);
    void Sweep();
    void Clear();

private:
    static void Upload(GpuMesh& g, const Mesh& m);
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

}  // namespace engine::gl::detail
