#pragma once
// One segment of the boss sniper's ricochet laser: a stretched box drawn between two points.
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class MeshRenderer;
}

class BossSniperLaserLine {
public:
    void Init(engine::MeshRenderer* renderer);
    // The material colour "_BaseColor".
    void SetColor(engine::Color color);
    void SetActive(bool active);
    // Midway between the points, scaled by `scale`, facing from `startPos` to `hitPos`.
    void Init(engine::Vector3 startPos, engine::Vector3 hitPos, engine::Vector3 scale);

    bool IsActive() const;
    engine::MeshRenderer* Renderer() const { return meshRenderer.get(); }

private:
    engine::Ref<engine::MeshRenderer> meshRenderer;
};
