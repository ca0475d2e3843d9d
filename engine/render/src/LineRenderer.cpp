/*
 * Turns a list of points into a strip mesh on demand. The setters only store values and mark the
 * strip dirty; drawnMesh builds it when next asked and hands out the cached mesh until then. The
 * same Mesh object is refilled each time, so holders of the pointer see the new shape through its
 * version.
 */
#include "engine/render/LineRenderer.hpp"

#include <algorithm>

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(size_t(std::max(0, count)), Vector3(0.0f));
    dirty_ = true;
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[size_t(index)] = position;
    dirty_ = true;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions_[size_t(index)] : Vector3(0.0f);
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
    positions_ = std::move(positions);
    dirty_ = true;
}

void LineRenderer::SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
    dirty_ = true;
}

std::shared_ptr<const Mesh> LineRenderer::drawnMesh() const {
    // Tested before the cache, so a strip built earlier is not returned once the points drop below
    // two.
    if (positions_.size() < 2) return nullptr;
    if (!dirty_ && mesh_) return mesh_;
    float total = 0.0f;
    for (size_t i = 1; i < positions_.size(); ++i) total += glm::length(positions_[i] - positions_[i - 1]);
    std::vector<Vector3> vertices, normals;
    std::vector<uint32_t> triangles;
    float along = 0.0f;
    for (size_t i = 0; i + 1 < positions_.size(); ++i) {
        const Vector3 a = positions_[i], b = positions_[i + 1];
        const Vector3 d = b - a;
        const float length = glm::length(d);
        // Across the line in the ground plane; a vertical segment takes local x.
        Vector3 side = glm::cross(Vector3(0, 1, 0), d);
        side = glm::length(side) > 1e-6f ? glm::normalize(side) : Vector3(1, 0, 0);
        // Widths follow distance, not point index. Points at z 0, 3 and 4 with widths 1 to 0 give
        // the first segment t 0 to 0.75, so half widths 0.5 and 0.125. Coinciding points have no
        // length to divide by.
        const float t0 = total > 0.0f ? along / total : 0.0f;
        along += length;
        const float t1 = total > 0.0f ? along / total : 1.0f;
        const float w0 = math::Lerp(startWidth, endWidth, t0) * 0.5f, w1 = math::Lerp(startWidth, endWidth, t1) * 0.5f;
        const uint32_t first = uint32_t(vertices.size());
        vertices.insert(vertices.end(), {a - side * w0, a + side * w0, b + side * w1, b - side * w1});
        normals.insert(normals.end(), 4, Vector3(0, 1, 0));
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    if (!mesh_) {
        mesh_ = std::make_shared<Mesh>();
        mesh_->name = "Line";
    }
    mesh_->Clear();
    mesh_->SetVertices(std::move(vertices));
    mesh_->SetNormals(std::move(normals));
    // Goes after the vertices, since indices are checked against them.
    mesh_->SetTriangles(std::move(triangles));
    dirty_ = false;
    return mesh_;
}

}  // namespace engine
