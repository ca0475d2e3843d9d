#pragma once
// World-space primitive geometry of a collider and the exact tests the queries and triggers use.
// A sphere is a capsule with no inner segment.
#include <optional>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine::physics {

enum class ShapeKind { Box, Round };

struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center{0.0f};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 halfExtents{0.5f};  // box
    float radius = 0.5f;        // round
    float halfSegment = 0.0f;   // round: half the length of the inner segment
    Vector3 axis{0, 1, 0};      // round: unit direction of the segment
    Vector3 aabbMin{0.0f}, aabbMax{0.0f};

    Vector3 SegmentA() const { return center - axis * halfSegment; }
    Vector3 SegmentB() const { return center + axis * halfSegment; }
    void UpdateAabb();
};

WorldShape MakeSphere(const Vector3& center, float radius);

struct ShapeRayHit {
    float distance;
    Vector3 point;
    Vector3 normal;
};

// `direction` is a unit vector. Rays starting inside the shape miss it.
std::optional<ShapeRayHit> RayTest(const WorldShape& s, const Vector3& origin, const Vector3& direction,
                                   float maxDistance);
// Touching counts as overlapping.
bool Overlap(const WorldShape& a, const WorldShape& b);

// Triangles wound counter-clockwise seen from outside (the cross product of the first two edges points out).
void AppendTriangles(const WorldShape& s, std::vector<Vector3>& vertices, std::vector<int>& indices);

}  // namespace engine::physics
