/*
 * Feeds float vertices to the GPU through one vertex array and one buffer that grows but never
 * shrinks; Init must run before Draw, which otherwise does nothing.
 */
#include "Stream.hpp"

#include <algorithm>

#include "GlUtil.hpp"

namespace engine::gl::detail {

Stream::~Stream() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void Stream::Init(std::vector<int> layout) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The buffer is bound before the attribute calls because each one records the current array
    // buffer in the vertex array.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    stride_ = 0;
    for (int n : layout) stride_ += n;
    // Layout {3, 4} gives a stride of 7 floats, with the second attribute starting 12 bytes in.
    int offset = 0;
    for (size_t i = 0; i < layout.size(); ++i) {
        glEnableVertexAttribArray(GLuint(i));
        glVertexAttribPointer(GLuint(i), layout[i], GL_FLOAT, GL_FALSE, GLsizei(stride_ * sizeof(float)),
                              reinterpret_cast<const void*>(size_t(offset) * sizeof(float)));
        offset += layout[i];
    }
    glBindVertexArray(0);
}

void Stream::Draw(const std::vector<float>& floats, GLenum mode) {
    if (floats.empty() || !vao_) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    size_t bytes = floats.size() * sizeof(float);
    // With 1000 bytes held, a need of 1200 allocates 2000, so slowly growing batches seldom
    // reallocate.
    if (bytes > capacity_) {
        capacity_ = std::max(bytes, capacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), floats.data());
    ++DrawCalls();
    glDrawArrays(mode, 0, GLsizei(floats.size() / size_t(stride_)));
    glBindVertexArray(0);
}

}  // namespace engine::gl::detail
