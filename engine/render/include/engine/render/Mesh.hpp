#pragma once
// Triangle meshes: the primitives every scene is built from, and meshes made at run time (rings,
// lasers). Shared between renderers; the GL side uploads a mesh again whenever its version changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bounds.hpp"
#include "engine/core/Math.hpp"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Cylinder, Capsule, Plane, Quad };

class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Color>& colors() const { return colors_; }  // empty: white
    const std::vector<uint32_t>& triangles() const { return triangles_; }

    void SetVertices(std::vector<Vector3> v);
    void SetNormals(std::vector<Vector3> n);
    void SetColors(std::vector<Color> c);
    // Three indices a triangle, clockwise seen from the front. Indices past the vertex list drop the mesh's
    // triangles (logged), as a half-written mesh must not reach the GPU.
    void SetTriangles(std::vector<uint32_t> t);
    void Clear();
    // Normals from the triangles (smooth where vertices are shared).
    void RecalculateNormals();

    Bounds bounds() const { return bounds_; }
    // Bumped by every change.
    uint64_t version() const { return version_; }

    // One shared, read-only instance per primitive: a unit cube, a sphere of diameter 1, a cylinder
    // 2 high and 1 across, a capsule 2 high and 1 across, a 10 x 10 plane facing up, a 1 x 1 quad facing -Z.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);

private:
    void Changed();
    std::vector<Vector3> vertices_, normals_;
    std::vector<Color> colors_;
    std::vector<uint32_t> triangles_;
    Bounds bounds_;
    uint64_t version_ = 1;
};

}  // namespace engine
