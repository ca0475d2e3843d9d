/*
 * Draws a flat dashed ring around a followed transform. Init creates the mesh and detaches the
 * object, SetRadius builds the geometry, and UpdatePosition moves and spins it. The width, step
 * count and dash lengths are read only while building, so they must be set before SetRadius.
 */
#include "raid/characters/AimRingBehavior.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/MeshFilter.hpp"

void AimRingBehavior::Init(engine::Transform* follow) {
    meshFilter = GetComponent<engine::MeshFilter>();
    meshRenderer = GetComponent<engine::MeshRenderer>();
    mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Generated Mesh";
    if (meshFilter) meshFilter->mesh = mesh;
    // Detached with its world pose kept, so the parent no longer moves it or takes it along when
    // destroyed; UpdatePosition and OnPlayerDestroyed do that instead.
    transform()->SetParent(nullptr, true);
    followTransform = follow;
}

void AimRingBehavior::SetRadius(float value) {
    if (value == 0.0f) engine::Log::Error("Aiming radius can't be 0!");
    // The lower limit of 1 also keeps the division by the radius in GenerateMesh away from zero.
    radius = std::max(value, 1.0f);
    GenerateMesh();
}

void AimRingBehavior::UpdatePosition() {
    if (engine::Transform* follow = followTransform.get()) transform()->SetPosition(follow->position());
    transform()->Rotate(engine::Vector3(0.0f, rotationSpeed * engine::Time::deltaTime(), 0.0f), engine::Space::World);
}

void AimRingBehavior::Show() {
    if (meshRenderer) meshRenderer->SetEnabled(true);
}

void AimRingBehavior::Hide() {
    if (meshRenderer) meshRenderer->SetEnabled(false);
}

void AimRingBehavior::OnPlayerDestroyed() { engine::Destroy(gameObject()); }

void AimRingBehavior::GenerateMesh() {
    vertices.clear();
    triangles.clear();
    if (detalisation <= 0) {
        engine::Log::Error("[Aim Ring] detalisation must be at least 1; the ring is left empty");
    } else {
        const double step = 360.0 / detalisation;
        // Turns a length along the circle into degrees. At radius 5 one unit is about 11.46
        // degrees; with 72 steps of 5 degrees, a stripe of length 2 covers 22.9 degrees and is
        // rounded down to 4 steps.
        const double degreesPerUnit = 180.0 / (std::numbers::pi * radius);
        const int dash = std::max(1, int(std::floor(stripeLength * degreesPerUnit / step)));
        // At least one step, like the dash, so a short gap does not close up.
        const int gap = std::max(1, int(std::floor(gapLength * degreesPerUnit / step)));
        const float outer = radius + width;
        auto point = [](double degrees, float r) {
            const double rad = degrees * std::numbers::pi / 180.0;
            return engine::Vector3(float(std::cos(rad) * r), 0.0f, float(std::sin(rad) * r));
        };
        // Whole steps counted, so the dashes meet the full turn exactly.
        for (int i = 0; i < detalisation;) {
            for (int k = 0; k < dash && i < detalisation; ++k, ++i) {
                const double from = i * step, to = (i + 1) * step;
                // Each step has four vertices of its own, inner and outer at both ends. The two
                // triangles share the edge from 1 to 2 and have the same winding, so they face the
                // same way.
                const auto base = uint32_t(vertices.size());
                vertices.push_back(point(from, radius));
                vertices.push_back(point(from, outer));
                vertices.push_back(point(to, radius));
                vertices.push_back(point(to, outer));
                for (uint32_t index : {0u, 2u, 1u, 2u, 3u, 1u}) triangles.push_back(base + index);
            }
            // Capped at the steps left, so the count ends exactly at detalisation. With 10 steps,
            // a dash of 4 and a gap of 3, steps 0 to 3 and 7 to 9 are drawn.
            i += std::min(gap, detalisation - i);
        }
    }
    // Also reached with no vertices, so an invalid step count replaces the old ring with an empty
    // mesh.
    mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Generated Mesh";
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    if (meshFilter) meshFilter->mesh = mesh;
}
