/*
 * Builds triangle meshes for UI elements and works out their colour. By default a graphic is one
 * quad covering its rect, coloured by its own colour times the tint, with alpha scaled by the
 * canvas groups.
 */
#include "engine/ui/Graphic.hpp"

#include <cmath>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace engine::ui {

void UIMesh::AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, Color c) {
    auto base = uint32_t(vertices.size());
    vertices.push_back({{min.x, min.y}, {uvMin.x, uvMin.y}, c});
    vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, c});
    vertices.push_back({{max.x, max.y}, {uvMax.x, uvMax.y}, c});
    vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, c});
    // The two triangles share the diagonal from corner 0 to 2 and wind the same way; base skips
    // vertices already in the mesh.
    for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) indices.push_back(base + i);
}

void UIMesh::AddFan(const std::vector<UIVertex>& points) {
    if (points.size() < 3) return;
    auto base = uint32_t(vertices.size());
    vertices.insert(vertices.end(), points.begin(), points.end());
    // Five points give triangles 0-1-2, 0-2-3 and 0-3-4, which fill the outline properly when it
    // is convex.
    for (uint32_t i = 1; i + 1 < points.size(); ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
}

float UIMesh::Area() const {
    float a = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vector2 p = vertices[indices[i]].position, q = vertices[indices[i + 1]].position,
                r = vertices[indices[i + 2]].position;
        // The absolute value makes winding irrelevant; overlapping triangles each count in full.
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

Canvas* Graphic::canvas() const { return CanvasOf(transform()); }

Color Graphic::drawColor() const {
    Color c = color * tint_;
    c.a *= CanvasGroup::AlphaAt(transform());
    return c;
}

void Graphic::PopulateMesh(UIMesh& mesh) const {
    mesh.Clear();
    Rect r = rectTransform() ? rectTransform()->rect() : Rect{};
    mesh.AddQuad(r.min(), r.max(), {0, 0}, {1, 1}, drawColor());
}

}  // namespace engine::ui
