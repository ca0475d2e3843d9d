/*
 * Tests rays and overlaps against two kinds of world-space shape, oriented boxes and segments
 * swollen by a radius, and turns either into triangles. RayTest and Overlap choose a helper by
 * kind. Overlap compares bounding boxes before anything else, so UpdateAabb must have run after
 * the last change to a shape. Round shapes are reduced to their inner segment, and its squared
 * distance is compared with a squared radius to save a square root.
 */
#include "Shapes.hpp"

#include <algorithm>
#include <cmath>

namespace engine::physics {
namespace {

constexpr float kParallel = 1e-8f;

float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }

Vector3 ClosestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 ab = b - a;
    float len2 = Dot(ab, ab);
    // A segment of almost no length would divide by zero below; either end will do.
    if (len2 < kParallel) return a;
    float t = std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Squared distance between segments p1q1 and p2q2 (Ericson, Real-Time Collision Detection 5.1.9).
float SegmentSegmentDist2(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    float s = 0, t = 0;
    // Segments shorter than the tolerance are treated as points, here and in the next two cases,
    // to keep a and e out of the divisions.
    if (a <= kParallel && e <= kParallel) return Dot(r, r);
    if (a <= kParallel) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Dot(d1, r);
        if (e <= kParallel) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Dot(d1, d2), denom = a * e - b * b;
            // Parallel segments have no single closest pair, so s starts at 0 and the next line
            // finds the t that matches it.
            s = denom > kParallel ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t falls off the second segment, it is clamped to that end and s is worked out
            // anew for the fixed point; keeping the old s could overstate the distance.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    Vector3 c1 = p1 + d1 * s, c2 = p2 + d2 * t;
    return Dot(c1 - c2, c1 - c2);
}

float PointBoxDist2(const Vector3& p, const WorldShape& box) {
    // For a unit quaternion the conjugate is the inverse, so this takes the point into the box's
    // own frame.
    Vector3 local = glm::conjugate(box.rotation) * (p - box.center);
    Vector3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
    // Zero for a point inside. With half extents of 1, a local point (3, 0, 0) clamps to (1, 0,
    // 0), giving a squared distance of 4.
    Vector3 d = local - clamped;
    return Dot(d, d);
}

// The distance to a convex box along a segment is convex in the segment parameter, so a golden-section
// search finds its minimum.
float SegmentBoxDist2(const Vector3& a, const Vector3& b, const WorldShape& box) {
    if (Dot(b - a, b - a) < kParallel) return PointBoxDist2(a, box);
    constexpr float kPhi = 0.618033988749895f;
    float lo = 0, hi = 1;
    // The two probes sit at the golden ratio from either end, so after each cut one of them can be
    // reused and just one new distance is needed.
    float x1 = hi - kPhi * (hi - lo), x2 = lo + kPhi * (hi - lo);
    float f1 = PointBoxDist2(a + (b - a) * x1, box), f2 = PointBoxDist2(a + (b - a) * x2, box);
    // Stops early at zero, since the segment then touches the box and nothing can be smaller.
    // Forty rounds shrink the interval to about 4e-9 of its length.
    for (int i = 0; i < 40 && f1 > 0 && f2 > 0; ++i) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kPhi * (hi - lo);
            f1 = PointBoxDist2(a + (b - a) * x1, box);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kPhi * (hi - lo);
            f2 = PointBoxDist2(a + (b - a) * x2, box);
        }
    }
    // The probes never land exactly on the ends, so those are measured too in case the minimum
    // lies there.
    return std::min({f1, f2, PointBoxDist2(a, box), PointBoxDist2(b, box)});
}

// Separating-axis test of two oriented boxes (Ericson 4.4.1).
bool BoxBox(const WorldShape& A, const WorldShape& B) {
    const glm::mat3 ra = glm::mat3_cast(A.rotation), rb = glm::mat3_cast(B.rotation);
    const float ea[3] = {A.halfExtents.x, A.halfExtents.y, A.halfExtents.z};
    const float eb[3] = {B.halfExtents.x, B.halfExtents.y, B.halfExtents.z};
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The matrix columns are the box axes, so R[i][j] is the cosine between axis i of A
            // and axis j of B.
            R[i][j] = Dot(ra[i], rb[j]);
            // Near-parallel edges give a cross product close to zero, where rounding could fake a
            // gap; the small addition widens the radii to prevent that.
            AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;
        }
    Vector3 tw = B.center - A.center;
    const float t[3] = {Dot(tw, ra[0]), Dot(tw, ra[1]), Dot(tw, ra[2])};
    for (int i = 0; i < 3; ++i) {
        // Axes of A: the boxes are apart if the centre offset exceeds the sum of both projected
        // half sizes. For aligned boxes with half extents of 1, an offset of 2.5 is over 2 and
        // separates them.
        float rA = ea[i], rB = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        if (std::fabs(t[i]) > rA + rB) return false;
    }
    for (int j = 0; j < 3; ++j) {
        // The same test on the axes of B, with the offset projected through R.
        float rA = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j], rB = eb[j];
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > rA + rB) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The nine cross products of an edge of A with an edge of B catch boxes that are apart
            // edge to edge although no face axis separates them.
            float rA = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            float rB = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > rA + rB) return false;
        }
    }
    return true;
}

std::optional<ShapeRayHit> RayBox(const WorldShape& s, const Vector3& origin, const Vector3& dir, float maxDist) {
    const Quaternion inv = glm::conjugate(s.rotation);
    // Works in the box's frame, where its faces are axis-aligned. Rotation keeps lengths, so
    // distances found here hold in world space.
    Vector3 o = inv * (origin - s.center), d = inv * dir;
    const Vector3& h = s.halfExtents;
    // A start inside or on the surface counts as a miss.
    if (std::fabs(o.x) <= h.x && std::fabs(o.y) <= h.y && std::fabs(o.z) <= h.z) return std::nullopt;
    float tmin = -1e30f, tmax = 1e30f;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces never crosses them: it misses if it starts outside
        // them, otherwise they set no limit.
        if (std::fabs(d[i]) < kParallel) {
            if (std::fabs(o[i]) > h[i]) return std::nullopt;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        // The last face plane entered is the one actually hit, so its axis is kept for the normal.
        // From x = -5 along +x with a half extent of 1, entry is at 4 and exit at 6.
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
        }
        tmax = std::min(tmax, t2);
        // The ray has left one pair of faces before entering another, so it passes the box by.
        if (tmin > tmax) return std::nullopt;
    }
    if (axis < 0 || tmin < 0 || tmin > maxDist) return std::nullopt;
    Vector3 n(0.0f);
    // The normal points against the ray: travelling along +x, it hits the -x face.
    n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
    return ShapeRayHit{tmin, origin + dir * tmin, s.rotation * n};
}

// Hit of a ray from outside a sphere, or nothing.
std::optional<float> RaySphere(const Vector3& c, float r, const Vector3& origin, const Vector3& dir) {
    Vector3 m = origin - c;
    float b = Dot(m, dir), cc = Dot(m, m) - r * r;
    // Rejects a start inside or on the sphere, and a ray heading away from the centre.
    if (cc <= 0 || b > 0) return std::nullopt;
    float disc = b * b - cc;
    if (disc < 0) return std::nullopt;
    // The smaller root is the entry point. A centre 5 ahead with radius 1 gives b = -5, cc = 24
    // and a hit at 4.
    return -b - std::sqrt(disc);
}

std::optional<ShapeRayHit> RayRound(const WorldShape& s, const Vector3& origin, const Vector3& dir, float maxDist) {
    const Vector3 a = s.SegmentA(), b = s.SegmentB();
    Vector3 near = ClosestOnSegment(origin, a, b);
    // The start is inside when it lies within the radius of the nearest point on the inner
    // segment.
    if (Dot(origin - near, origin - near) <= s.radius * s.radius) return std::nullopt;
    float best = 1e30f;
    Vector3 normal(0.0f);
    // Tests the end caps as whole spheres. A hit on the part of a sphere buried in the shape comes
    // later than the side hit below, so the smaller distance wins.
    for (const Vector3& c : {a, b})
        if (auto t = RaySphere(c, s.radius, origin, dir); t && *t < best) {
            best = *t;
            normal = math::Normalized(origin + dir * *t - c);
        }
    if (s.halfSegment > 0) {
        const Vector3& ax = s.axis;
        Vector3 m = origin - a;
        // Removing the part along the axis turns the side into a circle test in the plane across
        // it.
        Vector3 dp = dir - ax * Dot(dir, ax), mp = m - ax * Dot(m, ax);
        float A = Dot(dp, dp), B = Dot(dp, mp), C = Dot(mp, mp) - s.radius * s.radius;
        float disc = B * B - A * C;
        // A ray running along the axis leaves A near zero and can hit nothing but the caps.
        if (A > kParallel && disc >= 0) {
            float t = (-B - std::sqrt(disc)) / A;
            float along = Dot(m + dir * t, ax);
            // Measured from end A, so the side spans 0 to twice halfSegment; beyond that the caps
            // decide.
            if (t >= 0 && along >= 0 && along <= 2 * s.halfSegment && t < best) {
                best = t;
                normal = math::Normalized(mp + dp * t);
            }
        }
    }
    if (best > maxDist) return std::nullopt;
    return ShapeRayHit{best, origin + dir * best, normal};
}

}  // namespace

void WorldShape::UpdateAabb() {
    if (kind == ShapeKind::Box) {
        glm::mat3 r = glm::mat3_cast(rotation);
        Vector3 e(0.0f);
        // Adds up how far each half axis reaches in world x, y and z. A box with half extents of 1
        // turned 45 degrees about z reaches about 1.414 in x and y.
        for (int i = 0; i < 3; ++i) e += glm::abs(r[i]) * halfExtents[i];
        aabbMin = center - e;
        aabbMax = center + e;
    } else {
        Vector3 a = SegmentA(), b = SegmentB();
        aabbMin = glm::min(a, b) - Vector3(radius);
        aabbMax = glm::max(a, b) + Vector3(radius);
    }
}

WorldShape MakeSphere(const Vector3& center, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Round;
    s.center = center;
    s.radius = radius;
    // With no inner segment both ends fall on the centre, so the axis has no effect and keeps its
    // default.
    s.halfSegment = 0;
    s.UpdateAabb();
    return s;
}

std::optional<ShapeRayHit> RayTest(const WorldShape& s, const Vector3& origin, const Vector3& direction,
                                   float maxDistance) {
    return s.kind == ShapeKind::Box ? RayBox(s, origin, direction, maxDistance)
                                    : RayRound(s, origin, direction, maxDistance);
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
    // A cheap rejection before the exact tests. The comparison is strict so that touching boxes go
    // on to them.
    for (int i = 0; i < 3; ++i)
        if (a.aabbMin[i] > b.aabbMax[i] || b.aabbMin[i] > a.aabbMax[i]) return false;
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) return BoxBox(a, b);
    if (a.kind == ShapeKind::Round && b.kind == ShapeKind::Round) {
        float r = a.radius + b.radius;
        return SegmentSegmentDist2(a.SegmentA(), a.SegmentB(), b.SegmentA(), b.SegmentB()) <= r * r;
    }
    const WorldShape& round = a.kind == ShapeKind::Round ? a : b;
    const WorldShape& box = a.kind == ShapeKind::Box ? a : b;
    return SegmentBoxDist2(round.SegmentA(), round.SegmentB(), box) <= round.radius * round.radius;
}

void AppendTriangles(const WorldShape& s, std::vector<Vector3>& vertices, std::vector<int>& indices) {
    // The buffers may already hold other shapes, so new indices are offset by the vertices
    // present.
    const int base = int(vertices.size());
    // Marks where this shape's triangles start, so that the winding pass at the end leaves earlier
    // ones alone.
    const size_t firstIndex = indices.size();
    if (s.kind == ShapeKind::Box) {
        for (int i = 0; i < 8; ++i) {
            // The three bits of i choose the corner's signs: 5 gives +x, -y, +z. kFaces relies on
            // this numbering.
            Vector3 local((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
            vertices.push_back(s.center + s.rotation * (local * s.halfExtents));
        }
        static const int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                         {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        for (auto& f : kFaces)
            for (int t : {f[0], f[1], f[2], f[0], f[2], f[3]}) indices.push_back(base + t);
    } else {
        // Rings of latitude over two half spheres pulled apart by the segment, poles on the axis.
        constexpr int kSlices = 10, kRings = 3;
        constexpr float kQuarter = 1.5707964f;
        const Vector3 up = s.axis;
        // Picks a helper direction well away from the axis; a parallel one would make the cross
        // product vanish.
        const Vector3 side = std::fabs(up.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
        const Vector3 u = math::Normalized(glm::cross(up, side)), v = glm::cross(up, u);
        std::vector<std::pair<Vector3, float>> rings;  // centre and latitude of each ring, top to bottom
        // Upper latitudes are 60, 30 and 0 degrees.
        for (int r = 0; r < kRings; ++r) rings.emplace_back(s.center + up * s.halfSegment, kQuarter * float(kRings - 1 - r) / kRings);
        // A capsule needs a second equator at its lower end, while a sphere would only repeat the
        // first, so it starts one ring later: six rings against five.
        for (int r = s.halfSegment > 0 ? 0 : 1; r < kRings; ++r)
            rings.emplace_back(s.center - up * s.halfSegment, -kQuarter * float(r) / kRings);
        vertices.push_back(s.center + up * (s.halfSegment + s.radius));
        for (auto& [c, lat] : rings)
            for (int k = 0; k < kSlices; ++k) {
                float lon = 6.2831855f * float(k) / float(kSlices);
                Vector3 d = (u * std::cos(lon) + v * std::sin(lon)) * std::cos(lat) + up * std::sin(lat);
                vertices.push_back(c + d * s.radius);
            }
        vertices.push_back(s.center - up * (s.halfSegment + s.radius));
        const int n = int(rings.size()), top = base, bottom = int(vertices.size()) - 1;
        // The remainder joins the last slice to the first, closing each ring without duplicate
        // vertices.
        auto at = [&](int ring, int k) { return base + 1 + ring * kSlices + (k % kSlices); };
        for (int k = 0; k < kSlices; ++k) {
            indices.insert(indices.end(), {top, at(0, k), at(0, k + 1)});
            for (int r = 0; r + 1 < n; ++r)
                indices.insert(indices.end(),
                               {at(r, k), at(r + 1, k), at(r + 1, k + 1), at(r, k), at(r + 1, k + 1), at(r, k + 1)});
            indices.insert(indices.end(), {bottom, at(n - 1, k + 1), at(n - 1, k)});
        }
    }
    // Turn every face outwards: the shapes are convex, so outward means away from the centre.
    for (size_t i = firstIndex; i < indices.size(); i += 3) {
        const Vector3 &a = vertices[size_t(indices[i])], &b = vertices[size_t(indices[i + 1])],
                      &c = vertices[size_t(indices[i + 2])];
        Vector3 n = glm::cross(b - a, c - a);
        // Swapping two corners reverses the winding of a face that looks inwards.
        if (Dot(n, (a + b + c) / 3.0f - s.center) < 0) std::swap(indices[i + 1], indices[i + 2]);
    }
}

}  // namespace engine::physics
