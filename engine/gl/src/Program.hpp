/*
 * Owns one GL program and sets its uniforms by name. Build must succeed first, and Use must come
 * before Set, because glUniform calls write to the program currently in use. The destructor
 * deletes the program, so the context must still be current.
 */
#pragma once
// A linked GL program and its uniform setters.
#include <epoxy/gl.h>

#include "engine/core/Math.hpp"

namespace engine::gl::detail {

class Program {
public:
    Program() = default;
    ~Program();
    // A copy would hold the same id, and both destructors would delete it.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    // Compiles and links; false with the driver's log logged.
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    void Use() const { glUseProgram(id_); }
    // Gives -1 for a name that is not an active uniform; glUniform calls silently ignore that
    // location.
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    void Set(const char* name, float v) const { glUniform1f(Uniform(name), v); }
    // Also used for samplers, whose value is a texture unit number.
    void Set(const char* name, int v) const { glUniform1i(Uniform(name), v); }
    void Set(const char* name, Vector2 v) const { glUniform2f(Uniform(name), v.x, v.y); }
    void Set(const char* name, Vector3 v) const { glUniform3f(Uniform(name), v.x, v.y, v.z); }
    void Set(const char* name, Vector4 v) const { glUniform4f(Uniform(name), v.x, v.y, v.z, v.w); }
    void Set(const char* name, const Color& c) const { glUniform4f(Uniform(name), c.r, c.g, c.b, c.a); }
    void Set(const char* name, const Matrix4x4& m) const;
    void Set(const char* name, const glm::mat3& m) const;
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

}  // namespace engine::gl::detail
