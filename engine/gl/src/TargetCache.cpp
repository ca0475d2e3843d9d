/*
 * Keeps one framebuffer with colour and depth attachments per render texture, made on the first
 * Get and remade when the size changes. The map is keyed by raw pointer, and a weak pointer beside
 * it tells whether the texture still lives. Sweep frees the targets of dead textures and Clear
 * frees the rest, both through GL calls that need the context current.
 */
#include "TargetCache.hpp"

#include "engine/core/Log.hpp"

namespace engine::gl::detail {

bool GpuTarget::Resize(int w, int h) {
    // Nothing is bound on this path, while a rebuild ends with framebuffer 0 bound.
    if (fbo && w == width && h == height) return true;
    Release();
    width = w;
    height = h;
    glGenFramebuffers(1, &fbo);
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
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
        // Release also zeroes the size, so the next call builds again instead of taking the early
        // return.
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
    // A new texture can get the address of a dead one; the owner check stops it from inheriting
    // the old picture.
    if (e.owner.lock() != texture) {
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
