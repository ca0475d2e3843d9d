// The player's dashed aim ring from its data, and the ring effect: a flat ring and the scene object that
// pools it.
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "raid/characters/AimRingBehavior.hpp"
#include "raid/characters/AimRingData.hpp"
#include "raid/characters/RingEffectController.hpp"
#include "templates/Templates.hpp"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// A flat ring lying on the ground, 1 across at scale 1.
std::shared_ptr<const engine::Mesh> FlatRing() {
    // Built on the first call and then shared. The pointer is to a const mesh, so one user cannot
    // change the shape for the others.
    static const std::shared_ptr<const engine::Mesh> mesh = [] {
        constexpr int kSegments = 64;
        // The outer radius of 0.5 makes the scale equal to the diameter: at scale 10 the ring has
        // a radius of 5 and a band 0.8 wide.
        constexpr float kInner = 0.42f, kOuter = 0.5f;
        std::vector<Vector3> vertices;
        std::vector<uint32_t> triangles;
        // Runs one step past the last segment, giving 65 pairs. The final pair lies where the
        // first one does, so the triangles can join pair i to pair i + 1 without wrapping around.
        for (int i = 0; i <= kSegments; ++i) {
            const double a = 2.0 * std::numbers::pi * i / kSegments;
            // The inner point goes first, so pair i has its inner vertex at 2i and its outer one
            // at 2i + 1; the triangle indices below count on this.
            vertices.emplace_back(float(std::cos(a)) * kInner, 0.0f, float(std::sin(a)) * kInner);
            vertices.emplace_back(float(std::cos(a)) * kOuter, 0.0f, float(std::sin(a)) * kOuter);
        }
        // Two triangles per segment: for i = 0 they are 0, 2, 1 and 2, 3, 1, and the last segment
        // reaches index 129, the final vertex. This winding makes the edges' cross product point
        // up; reversed, the ring would face the ground.
        for (uint32_t i = 0; i < kSegments; ++i)
            for (uint32_t index : {0u, 2u, 1u, 2u, 3u, 1u}) triangles.push_back(2 * i + index);
        auto ring = std::make_shared<engine::Mesh>();
        ring->name = "Flat Ring";
        ring->SetVertices(std::move(vertices));
        ring->SetTriangles(std::move(triangles));
        ring->RecalculateNormals();
        return ring;
    }();
    return mesh;
}

GameObject* BuildAimRing(Transform* parent) {
    GameObject* go = GameObject::Create(kAimRingTemplate, parent);
    go->AddComponent<engine::MeshFilter>();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    auto* ring = go->AddComponent<AimRingBehavior>();
    // Used when there is no AimRing asset, in which case the component also keeps its own default
    // settings.
    Color color{1.0f, 1.0f, 1.0f, 0.55f};
    if (const AimRingData* data = engine::AssetDatabase::TryGet<AimRingData>("AimRing")) {
        data->ApplyTo(*ring);
        color = data->color;
    }
    // Made after the data has been read, so the material gets the final colour. Each ring built
    // has a material of its own.
    renderer->sharedMaterial = std::make_shared<engine::Material>(color);
    return go;
}

GameObject* BuildRingEffect(Transform* parent) {
    GameObject* go = GameObject::Create(kRingEffectTemplate, parent);
    go->AddComponent<engine::MeshFilter>()->mesh = FlatRing();
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
    // A new material per ring, so fading one leaves the others as they are, while the mesh is
    // shared by all.
    renderer->sharedMaterial = std::make_shared<engine::Material>(Color::white());
    return go;
}

GameObject* BuildRingEffectController(Transform* parent) {
    GameObject* go = GameObject::Create(kRingEffectControllerTemplate, parent);
    auto* controller = go->AddComponent<RingEffectController>();
    // The lookup happens when a controller is built, so the ring effect has to be registered by
    // then. If it is not found, the prefab field stays at its default.
    if (const engine::ObjectTemplate* ring = engine::Templates::Find(kRingEffectTemplate))
        controller->ringEffectPrefab = *ring;
    // Bright green at the start, fading out as it grows.
    controller->defaultGradient = engine::Gradient({{Color(0.45f, 1.0f, 0.55f), 0.0f}, {Color(0.2f, 0.9f, 1.0f), 1.0f}},
                                                   {{1.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 1.0f}});
    return go;
}

}  // namespace

// Covers the detector as well as the rings, so one call makes all the targeting templates
// available.
void RegisterTargetingTemplates() {
    RegisterEnemyDetectorTemplate();
    engine::Templates::Register(kAimRingTemplate, BuildAimRing);
    engine::Templates::Register(kRingEffectTemplate, BuildRingEffect);
    engine::Templates::Register(kRingEffectControllerTemplate, BuildRingEffectController);
}

}  // namespace content
