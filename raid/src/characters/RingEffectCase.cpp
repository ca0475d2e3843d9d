/*
 * Tween case that grows a ring from a small start size to its target while its colour runs along a
 * gradient. Invoke applies each eased step, and DefaultComplete forces the end state and
 * deactivates the ring.
 */
#include "raid/characters/RingEffectCase.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

namespace {
constexpr float kStartSize = 0.1f;
}

int RingEffectCase::ScaleId() {
    static const int id = engine::Shader::PropertyToID("_Scale");
    return id;
}

int RingEffectCase::ColorId() {
    static const int id = engine::Shader::PropertyToID("_Color");
    return id;
}

RingEffectCase::RingEffectCase(engine::GameObject* ring, float size, engine::Gradient gradient)
    : ringGameObject(ring),
      ringMeshRenderer(ring ? ring->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr),
      targetSize(size),
      targetGradient(std::move(gradient)) {
    SetParentObject(ring);
}

bool RingEffectCase::Validate() { return bool(ringMeshRenderer); }

void RingEffectCase::Invoke(float) { Apply(Interpolate(State())); }

void RingEffectCase::DefaultComplete() {
    Apply(1.0f);
    if (engine::GameObject* ring = ringGameObject.get()) {
        // Apply returns early without a renderer, so the final scale is set here again for that
        // case.
        ring->transform()->SetLocalScale(engine::Vector3(targetSize));
        ring->SetActive(false);
    }
}

void RingEffectCase::Apply(float t) {
    engine::MeshRenderer* renderer = ringMeshRenderer.get();
    engine::GameObject* ring = ringGameObject.get();
    if (!renderer || !ring) return;
    // The block is read first so that other properties already set on the renderer are kept.
    renderer->GetPropertyBlock(materialPropertyBlock);
    materialPropertyBlock.SetColor(ColorId(), targetGradient.Evaluate(t));
    renderer->SetPropertyBlock(materialPropertyBlock);
    // With a target of 2.1, t = 0.5 gives 0.1 + 0.5 * 2.0 = 1.1.
    ring->transform()->SetLocalScale(engine::Vector3(kStartSize + t * (targetSize - kStartSize)));
}
