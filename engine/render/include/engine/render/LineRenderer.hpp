#pragma once
// A line through points in its object's local space, drawn as a flat strip lying in the object's local
// x-z plane (facing local up), so a line on the ground reads from a top-down camera. Its width runs
// from startWidth at the first point to endWidth at the last, by length along the line. Fewer than two
// points draw nothing. Colour and "_Alpha" come from the material and property block as for any renderer.
#include <memory>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

class LineRenderer : public Renderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;

    int positionCount() const { return int(positions_.size()); }
    // New points sit at the origin; a count below 0 is 0.
    void SetPositionCount(int count);
    // An index outside the points is ignored.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions);
    const std::vector<Vector3>& positions() const { return positions_; }
    void SetWidth(float start, float end);

    // The strip, rebuilt after any change; null with fewer than two points.
    std::shared_ptr<const Mesh> drawnMesh() const override;

private:
    std::vector<Vector3> positions_;
    mutable std::shared_ptr<Mesh> mesh_;
    mutable bool dirty_ = true;
};

}  // namespace engine
