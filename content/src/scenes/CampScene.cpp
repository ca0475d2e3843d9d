#include "engine/core/Template.hpp"
#include "engine/render/Camera.hpp"
#include "framework/messages/MessageUI.hpp"
#include "framework/pool/PoolSceneHolder.hpp"
#include "scenes/Scenes.hpp"
#include "templates/Templates.hpp"
#include "ui/Widgets.hpp"

namespace content {

namespace {

void BuildToasts(engine::Transform* canvas) {
    engine::GameObject* go = ui::Stretch("MessageUI", canvas);
    engine::GameObject* frame = ui::Rect("Frame", go->transform(), {0.5f, 1.0f}, {0.0f, -420.0f}, {900.0f, 800.0f});
    auto* layout = frame->AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->spacing = 12.0f;
    layout->childAlignment = engine::ui::TextAnchor::UpperCenter;
    layout->childForceExpandHeight = false;

    auto* messages = go->AddComponent<Corvane::MessageUI>();
    if (const engine::ObjectTemplate* item = engine::Templates::Find(kToastTemplate)) messages->MessageUI_ItemPrefab = *item;
    messages->Frame = frame->transform();
}

}  // namespace

void BuildCampScene(engine::Scene&) {
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0.0f, 14.0f, -10.0f});
    camera->transform()->SetEulerAngles({55.0f, 0.0f, 0.0f});

    engine::GameObject::Create("Pools")->AddComponent<Corvane::PoolSceneHolder>();

    engine::GameObject* canvas = ui::Canvas("Camp Canvas", 0);
    ui::Label(ui::Rect("Title", canvas->transform(), {0.5f, 1.0f}, {0.0f, -120.0f}, {900.0f, 120.0f}), "营地", 64.0f);
    BuildToasts(canvas->transform());
}

}  // namespace content
