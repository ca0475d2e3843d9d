/*
 * Fills the camp scene from code: a tagged main camera, an object with the pool component, and a
 * canvas that holds the title and the toast service.
 */
#include "engine/core/Templates.hpp"
#include "engine/render/Camera.hpp"
#include "framework/pool/PoolSceneHolder.hpp"
#include "scenes/Scenes.hpp"
#include "templates/Templates.hpp"
#include "ui/Widgets.hpp"

namespace content {

void BuildCampScene(engine::Scene&) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0.0f, 14.0f, -10.0f});
    // Pitched 55 degrees from a height of 14, the view meets the ground about 9.8 ahead, close to
    // the origin given the z of -10.
    camera->transform()->SetEulerAngles({55.0f, 0.0f, 0.0f});

    engine::GameObject::Create("Pools")->AddComponent<Corvane::PoolSceneHolder>();

    engine::GameObject* canvas = ui::Canvas("Camp Canvas", 0);
    ui::Label(ui::Rect("Title", canvas->transform(), {0.5f, 1.0f}, {0.0f, -120.0f}, {900.0f, 120.0f}), "营地", 64.0f);
    BuildToastService(canvas->transform());
}

}  // namespace content
