/*
 * Keeps GPU buffers for meshes and framebuffers for render textures, both created on first use and
 * looked up by the owner's address. A weak pointer beside each entry tells whether that address
 * still belongs to the same object, since an address can be used again. Sweep frees the entries of
 * dead owners and Clear frees them all; both call GL, as do the destructors through Clear, so the
 * context must still be current then.
 */
#include "GpuResources.hpp"

#include <vector>

#include "engine/core/Log.hpp"

namespace engine::gl::detail {

void MeshCache::Upload(GpuMesh& g, const Mesh& m) {
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    // Positions decide the vertex count; missing normals become straight up and missing colours
    // white, so a mesh may leave either out.
    const auto& v = m.vertices();
    const auto& n = m.normals();
    const auto& c = m.colors();
    std::vector<float> data;
    data.reserve(v.size() * 10);
    for (size_t i = 0; i < v.size(); ++i) {
        Vector3 nn = i < n.size() ? n[i] : Vector3(0, 1, 0);
        Color cc = i < c.size() ? c[i] : Color::white();
        data.insert(data.end(), {v[i].x, v[i].y, v[i].z, nn.x, nn.y, nn.z, cc.r, cc.g, cc.b, cc.a});
    }
    // The vertex array is bound first because it records the index buffer binding and the
    // attribute layout that follow.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.triangles().size() * sizeof(uint32_t)), m.triangles().data(),
                 GL_STATIC_DRAW);
    // One vertex is 10 floats, or 40 bytes: position at byte 0, normal at 12, colour at 24. The
    // order matches locations 0 to 2 of the lit vertex shader.
    const GLsizei stride = 10 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    glBindVertexArray(0);
    // This counts indices, not triangles.
    g.count = GLsizei(m.triangles().size());
    g.version = m.version();
}

// Gives null for a missing or empty mesh. Otherwise the pointer stays good until Sweep or Clear
// removes the entry, as unordered_map does not move its elements when it grows.
const GpuMesh* MeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || mesh->triangles().empty()) return nullptr;
    GpuMesh& g = meshes_[mesh.get()];
    // A new mesh at the address of a dead one must not reuse its buffers' contents.
    if (g.owner.lock() != mesh) {
        g.owner = mesh;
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

// Does nothing when the size is unchanged, so the picture is kept. Otherwise it rebuilds all
// attachments and leaves framebuffer 0 bound, so callers must bind fbo afterwards.
bool GpuTarget::Resize(int w, int h) {
    if (fbo && w == width && h == height) return true;
    Release();
    width = w;
    height = h;
    glGenFramebuffers(1, &fbo);
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter expects mipmaps, which this texture does not have; without this
    // setting it could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Log::Error("GL: a render target of " + std::to_string(w) + "x" + std::to_string(h) + " is incomplete");
        // Release also zeroes the size and fbo, so the next call tries afresh instead of taking
        // the early return.
        Release();
    }
    return ok;
}

void GpuTarget::Release() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (color) glDeleteTextures(1, &color);
    if (depth) glDeleteRenderbuffers(1, &depth);
    fbo = color = depth = 0;
    width = height = 0;
}

GpuTarget* TargetCache::Get(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return nullptr;
    Entry& e = targets_[texture.get()];
    if (e.owner.lock() != texture) {
        // Without this, a new texture of the same size at a reused address would start with the
        // dead one's picture.
        e.target.Release();
        e.owner = texture;
    }
    if (!e.target.Resize(texture->width(), texture->height())) return nullptr;
    return &e.target;
}

GLuint TargetCache::ColorOf(const RenderTexture* texture) const {
    auto it = targets_.find(texture);
    // An expired owner counts as absent even before Sweep has removed its entry.
    return it == targets_.end() || it->second.owner.expired() ? 0 : it->second.target.color;
}

void TargetCache::Sweep() {
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.owner.expired()) {
            // GpuTarget has no destructor, so its GL objects must be released before the entry is
            // erased.
            it->second.target.Release();
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

void TargetCache::Clear() {
    for (auto& [k, e] : targets_) e.target.Release();
    targets_.clear();
}

}  // namespace engine::gl::detail
