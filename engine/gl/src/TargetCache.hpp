#pragma once
// GPU render targets: the window's scene picture and one per RenderTexture. Entries whose texture is
// gone are dropped at the start of each frame.
#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "engine/render/RenderTexture.hpp"

namespace engine::gl::detail {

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
