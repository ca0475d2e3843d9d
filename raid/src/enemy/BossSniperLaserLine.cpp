/*
 * Shows a laser as one mesh laid between two points. The renderer has to be handed over first
 * through the one-argument Init; while there is none, the other methods do nothing and IsActive
 * reports false.
 */
#include "raid/enemy/BossSniperLaserLine.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"

void BossSniperLaserLine::Init(engine::MeshRenderer* renderer) { meshRenderer = renderer; }

void BossSniperLaserLine::SetColor(engine::Color color) {
    if (engine::MeshRenderer* r = meshRenderer.get())
        if (engine::Material* m = r->material()) m->SetColor("_BaseColor", color);
}

void BossSniperLaserLine::SetActive(bool active) {
    if (engine::MeshRenderer* r = meshRenderer.get()) r->gameObject()->SetActive(active);
}

bool BossSniperLaserLine::IsActive() const {
    const engine::MeshRenderer* r = meshRenderer.get();
    return r && r->gameObject()->activeSelf();
}

void BossSniperLaserLine::Init(engine::Vector3 startPos, engine::Vector3 hitPos, engine::Vector3 scale) {
    engine::MeshRenderer* r = meshRenderer.get();
    if (!r) return;
    engine::Transform* t = r->transform();
    // The mesh sits at the midpoint with its forward axis along the line. The length is not
    // derived here, so the caller has to put it into scale.
    t->SetPosition((startPos + hitPos) * 0.5f);
    t->SetLocalScale(scale);
    const engine::Vector3 d = hitPos - startPos;
    t->SetRotation(glm::length(d) < 0.00001f ? engine::math::LookRotation(engine::Vector3(0.0f))
                                             : engine::math::LookRotation(glm::normalize(d)));
}
