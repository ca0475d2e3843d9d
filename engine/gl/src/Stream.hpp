#pragma once
// Interleaved vertices streamed to the GPU each draw.
#include <epoxy/gl.h>

#include <vector>

namespace engine::gl::detail {

// Interleaved vertices streamed to the GPU each draw; `Layout` describes float attributes in order.
class Stream {
public:
    ~Stream();
    // Attribute sizes in floats, e.g. {3, 4} for position and colour.
    void Init(std::vector<int> layout);
    // Uploads and draws `floats` (whole vertices) as triangles.
    void Draw(const std::vector<float>& floats, GLenum mode = GL_TRIANGLES);

private:
    GLuint vao_ = 0, vbo_ = 0;
    int stride_ = 0;
    size_t capacity_ = 0;
};

}  // namespace engine::gl::detail
