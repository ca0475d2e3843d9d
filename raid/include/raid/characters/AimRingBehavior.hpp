#pragma once
// The dashed ring on the ground around the player that draws the gun's reach. It lives in world space
// (Init detaches it), follows the character when told, turns slowly, and is rebuilt as a mesh whenever
// the radius changes.
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"

class AimRingBehavior final : public engine::Component {
public:
    void Init(engine::Transform* follow);
    // 0 is logged; the radius is at least 1.
    void SetRadius(float radius);
    // Every frame from the character: onto the followed position, turning by rotationSpeed.
    void UpdatePosition();
    void Show();
    void Hide();
    void OnPlayerDestroyed();

    float Radius() const { return radius; }
    const engine::Mesh* GeneratedMesh() const { return mesh.get(); }

    // Editor fields.
    float width = 0.12f;          // band width, world units
    int detalisation = 180;       // angular steps in the full circle
    float stripeLength = 0.8f;    // arc length of a dash
    float gapLength = 0.5f;       // arc length of a gap
    float rotationSpeed = 12.0f;  // degrees per second

private:
    void GenerateMesh();

    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<engine::Vector3> vertices;
    std::vector<uint32_t> triangles;
    engine::Ref<engine::Transform> followTransform;
    float radius = 1.0f;
};
