/*
 * Uploads meshes to GL buffers when they are first asked for and again when their version changes.
 * Get finds the entry by address, checks its owner and calls Upload if the stored version differs;
 * Sweep and Clear delete the buffers. All of them except a Get that finds current data call GL and
 * need its context.
 */
#include "MeshCache.hpp"

#include <vector>

namespace engine::gl::detail {

void MeshCache::Upload(GpuMesh& g, const Mesh& m) {
    // The names are made once per entry; later uploads replace the contents of the same buffers,
    // whose size may change.
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    const auto& v = m.vertices();
    const auto& n = m.normals();
    const auto& c = m.colors();
    std::vector<float> data;
    data.reserve(v.size() * 10);
    for (size_t i = 0; i < v.size(); ++i) {
        // Arrays shorter than the positions are filled up with default values, so the reads stay
        // in range.
        Vector3 nn = i < n.size() ? n[i] : Vector3(0, 1, 0);
        Color cc = i < c.size() ? c[i] : Color::white();
        data.insert(data.end(), {v[i].x, v[i].y, v[i].z, nn.x, nn.y, nn.z, cc.r, cc.g, cc.b, cc.a});
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.triangles().size() * sizeof(uint32_t)), m.triangles().data(),
                 GL_STATIC_DRAW);
    // The byte offsets follow from the float counts: 3 * 4 = 12 for the normal, 6 * 4 = 24 for the
    // colour, 10 * 4 = 40 for the next vertex.
    const GLsizei stride = 10 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    glBindVertexArray(0);
    g.count = GLsizei(m.triangles().size());
    // Recorded last, so that Get skips the upload until the mesh's version moves again.
    g.version = m.version();
}

const GpuMesh* MeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || mesh->triangles().empty()) return nullptr;
    GpuMesh& g = meshes_[mesh.get()];
    // A new mesh at the address of a dead one must not reuse its buffers' contents.
    if (g.owner.lock() != mesh) {
        g.owner = mesh;
        // Version 0 marks the contents as out of date, while the buffer names are kept for the new
        // mesh.
        g.version = 0;
    }
    if (g.version != mesh->version()) Upload(g, *mesh);
    return &g;
}

void MeshCache::Sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            // erase returns the next element, so the iterator is not advanced again.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

void MeshCache::Clear() {
    for (auto& [k, g] : meshes_) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ebo);
    }
    meshes_.clear();
}

}  // namespace engine::gl::detail
