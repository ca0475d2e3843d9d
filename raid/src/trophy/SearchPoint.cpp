/*
 * Keeps a screen marker over a world target by projecting the target's position through the main
 * camera, and switches the marker off when the target is gone.
 */
#include "raid/trophy/SearchPoint.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"

void SearchPoint::OnRefresh() {
    engine::Transform* target = Target.get();
    if (!target) {
        gameObject()->SetActive(false);
        return;
    }
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->position());
    engine::Transform* marker = _RectTransform ? static_cast<engine::Transform*>(_RectTransform.get()) : transform();
    // Only x and y of the projection are used; a fixed depth of 0 keeps the markers in one plane.
    marker->SetPosition({screen.x, screen.y, 0.0f});
}
