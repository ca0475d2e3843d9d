#pragma once
// GPU copies of what the data side owns: meshes (uploaded again when their version moves) and render
// targets (the window's scene picture and one per RenderTexture). Entries whose owner is gone are
// dropped at the start of each frame.
#include <memory>
#include <unordered_map>

#include "GlUtil.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/RenderTexture.hpp"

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

struct GpuTarget {
    GLuint fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    bool Resize(int w, int h);  // (re)creates the attachments; false when incomplete
    void Release();
};

class TargetCache {
public:
    ~TargetCache() { Clear(); }
    // The GPU target of a render texture, sized to it.
    GpuTarget* Get(const std::shared_ptr<RenderTexture>& texture);
    // The colour texture of a render texture drawn at least once, else 0.
    GLuint ColorOf(const RenderTexture* texture) const;
    void Sweep();
    void Clear();

private:
    struct Entry {
        std::weak_ptr<RenderTexture> owner;
        GpuTarget target;
    };
    std::unordered_map<const RenderTexture*, Entry> targets_;
};

}  // namespace engine::gl::detail
