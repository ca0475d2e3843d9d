/*
 * Stores mesh data with its bounds and version, and generates the built-in primitives. Each setter
 * replaces one list and ends in Changed, which renews the bounds and bumps the version that
 * uploads depend on. Primitives are put together in a Builder, which collects vertices with
 * normals, turns triangles to match those normals and passes the lists to a new Mesh. Vertices
 * have to be set before triangles, because the indices are checked against them.
 */
#include "engine/render/Mesh.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.hpp"

namespace engine {

// Every change rescans all vertices, even when only normals or colours were set, so edits to large
// meshes are best made in few calls.
void Mesh::Changed() {
    ++version_;
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    Vector3 lo = vertices_.front(), hi = lo;
    for (const Vector3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds{lo, hi};
}

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    Changed();
}
void Mesh::SetNormals(std::vector<Vector3> n) {
    normals_ = std::move(n);
    Changed();
}
void Mesh::SetColors(std::vector<Color> c) {
    colors_ = std::move(c);
    Changed();
}

void Mesh::SetTriangles(std::vector<uint32_t> t) {
    const size_t n = vertices_.size();
    // One bad index, or a count that is not a multiple of three, refuses the whole list; the mesh
    // is then left with no triangles, and the version still goes up.
    bool bad = t.size() % 3 != 0 || std::any_of(t.begin(), t.end(), [n](uint32_t i) { return i >= n; });
    if (bad) {
        Log::Error("Mesh " + name + ": triangle indices do not fit its " + std::to_string(n) + " vertices");
        t.clear();
    }
    triangles_ = std::move(t);
    Changed();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    triangles_.clear();
    Changed();
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(vertices_.size(), Vector3(0.0f));
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        uint32_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // Clockwise front faces: the plain cross product of the edges points out of the front.
        Vector3 f = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // The cross product is added unnormalised. Its length is twice the triangle's area, so
        // larger triangles pull a shared vertex's normal harder.
        n[a] += f;
        n[b] += f;
        n[c] += f;
    }
    for (Vector3& v : n) v = math::Normalized(v);
    SetNormals(std::move(n));
}

namespace {

// Collects vertices and triangles; every triangle is turned to face along its vertices' normals.
struct Builder {
    std::vector<Vector3> v, n;
    std::vector<uint32_t> t;
    uint32_t Add(Vector3 p, Vector3 normal) {
        v.push_back(p);
        n.push_back(math::Normalized(normal));
        return uint32_t(v.size() - 1);
    }
    // Callers may pass corners in either order: when the winding's normal opposes the sum of the
    // corner normals, two corners are swapped. The normals must therefore be right before this is
    // called.
    void Tri(uint32_t a, uint32_t b, uint32_t c) {
        Vector3 f = glm::cross(v[b] - v[a], v[c] - v[a]);
        if (glm::dot(f, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
        t.insert(t.end(), {a, b, c});
    }
    // Corners go round the outline, as the split runs along the diagonal from a to c.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
    // A flat four-corner face.
    void Face(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Vector3 normal) {
        Quad(Add(p0, normal), Add(p1, normal), Add(p2, normal), Add(p3, normal));
    }
    // Rings of (radius, height) around Y with smooth normals from `normalOf`.
    template <class Fn>
    void Lathe(const std::vector<std::pair<float, float>>& profile, int segments, Fn&& normalOf) {
        std::vector<uint32_t> prev;
        for (size_t r = 0; r < profile.size(); ++r) {
            std::vector<uint32_t> ring;
            // The last step repeats the first position, so 24 segments make 25 vertices and s + 1
            // needs no wrapping below.
            for (int s = 0; s <= segments; ++s) {
                float a = 2.0f * float(M_PI) * float(s) / float(segments);
                Vector3 p(std::cos(a) * profile[r].first, profile[r].second, std::sin(a) * profile[r].first);
                ring.push_back(Add(p, normalOf(p, a, r)));
            }
            if (!prev.empty())
                for (int s = 0; s < segments; ++s) {
                    // Poles collapse a ring to a point: skip the degenerate half of the quad there.
                    bool topPole = profile[r].first < 1e-6f, bottomPole = profile[r - 1].first < 1e-6f;
                    // The cosine at a pole is only close to zero in floats, so any radius under
                    // 1e-6 counts as a point.
                    if (!bottomPole) Tri(prev[size_t(s)], prev[size_t(s) + 1], ring[size_t(s) + 1]);
                    if (!topPole) Tri(prev[size_t(s)], ring[size_t(s) + 1], ring[size_t(s)]);
                }
            prev = std::move(ring);
        }
    }
    void Disc(float radius, float y, int segments, Vector3 normal) {
        uint32_t c = Add({0, y, 0}, normal);
        std::vector<uint32_t> rim;
        for (int s = 0; s <= segments; ++s) {
            float a = 2.0f * float(M_PI) * float(s) / float(segments);
            rim.push_back(Add({std::cos(a) * radius, y, std::sin(a) * radius}, normal));
        }
        for (int s = 0; s < segments; ++s) Tri(c, rim[size_t(s)], rim[size_t(s) + 1]);
    }
    // Moves the lists out, so a Builder makes one mesh.
    std::shared_ptr<Mesh> Build(const char* name) {
        auto m = std::make_shared<Mesh>();
        m->name = name;
        m->SetVertices(std::move(v));
        m->SetNormals(std::move(n));
        m->SetTriangles(std::move(t));
        return m;
    }
};

constexpr int kSegments = 24;

std::shared_ptr<Mesh> MakeCube() {
    Builder b;
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            // Each face has its own four corners, which keeps the edges hard. For axis 0 and side
            // 1, n is (1, 0, 0), u runs along y and w along z, and the first corner is (0.5, -0.5,
            // -0.5).
            Vector3 n(0.0f);
            n[axis] = side;
            Vector3 u(0.0f), w(0.0f);
            u[(axis + 1) % 3] = h;
            w[(axis + 2) % 3] = h;
            Vector3 c = n * h;
            b.Face(c - u - w, c + u - w, c + u + w, c - u + w, n);
        }
    return b.Build("Cube");
}

std::shared_ptr<Mesh> MakeSphere() {
    Builder b;
    std::vector<std::pair<float, float>> profile;
    const int rings = 16;
    for (int r = 0; r <= rings; ++r) {
        // Runs from -90 to 90 degrees, pole to pole: r = 8 gives 0, the equator, with radius 0.5
        // at height 0.
        float phi = float(M_PI) * float(r) / float(rings) - float(M_PI) * 0.5f;
        profile.push_back({0.5f * std::cos(phi), 0.5f * std::sin(phi)});
    }
    // The sphere is centred on the origin, so a position is also its outward direction; Add brings
    // it to unit length.
    b.Lathe(profile, kSegments, [](Vector3 p, float, size_t) { return p; });
    return b.Build("Sphere");
}

std::shared_ptr<Mesh> MakeCylinder() {
    Builder b;
    b.Lathe({{0.5f, -1.0f}, {0.5f, 1.0f}}, kSegments, [](Vector3 p, float, size_t) { return Vector3(p.x, 0, p.z); });
    // The discs add their own rim vertices instead of sharing the wall's, so the lighting breaks
    // sharply at the edge.
    b.Disc(0.5f, 1.0f, kSegments, {0, 1, 0});
    b.Disc(0.5f, -1.0f, kSegments, {0, -1, 0});
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> MakeCapsule() {
    Builder b;
    std::vector<std::pair<float, float>> profile;
    // One entry per profile ring, in step with it, as the normal lookup below uses the ring index.
    std::vector<float> centres;
    const int half = 8;
    for (int r = 0; r <= half; ++r) {  // bottom cap, pole up to the equator
        float phi = float(M_PI) * 0.5f * float(r) / float(half) - float(M_PI) * 0.5f;
        profile.push_back({0.5f * std::cos(phi), -0.5f + 0.5f * std::sin(phi)});
        centres.push_back(-0.5f);
    }
    // The equator is added again at the upper centre. Lathe joins the two equator rings, at
    // heights -0.5 and 0.5, and that band is the straight wall.
    for (int r = 0; r <= half; ++r) {  // top cap, equator up to the pole
        float phi = float(M_PI) * 0.5f * float(r) / float(half);
        profile.push_back({0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
        centres.push_back(0.5f);
    }
    // Normals point away from the ring's own cap centre. On the lower equator (0.5, -0.5, 0) less
    // (0, -0.5, 0) is (0.5, 0, 0), level like the wall, so no seam shows.
    b.Lathe(profile, kSegments, [&](Vector3 p, float, size_t r) { return p - Vector3(0, centres[r], 0); });
    return b.Build("Capsule");
}

std::shared_ptr<Mesh> MakePlane() {
    Builder b;
    b.Face({-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, {0, 1, 0});
    return b.Build("Plane");
}

std::shared_ptr<Mesh> MakeQuad() {
    Builder b;
    b.Face({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
    return b.Build("Quad");
}

}  // namespace

// The array is indexed by the enum's value, so its order must match PrimitiveType. The meshes are
// built together on the first call and shared from then on.
std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // Immutable and free of engine objects, so they outlive engine resets.
    static const std::array<std::shared_ptr<const Mesh>, 6> all = {MakeCube(), MakeSphere(), MakeCylinder(),
                                                                   MakeCapsule(), MakePlane(), MakeQuad()};
    return all[size_t(type)];
}

}  // namespace engine
