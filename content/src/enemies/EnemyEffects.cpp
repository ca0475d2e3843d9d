// The effects the enemies and their projectiles play by name, and the hit number over a hit enemy.
#include "enemies/EnemyTemplates.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/floatingtext/FloatingTextController.hpp"
#include "framework/floatingtext/FloatingTextHitBehaviour.hpp"
#include "framework/particles/ParticlesController.hpp"

namespace content {
namespace {

// Blood, blasts and the scorch mark, each one burst of simple particles. The enemies' bullets play the
// guns' own hit effects ("Shotgun Hit", "Shotgun Wall Hit", "Minigun Wall Hit"), which the player's
// content registers.
constexpr Burst kBursts[] = {
    {"Enemy Melee Hit", 12, 0.3f, 2.5f, 0.18f, 1.5f, 0.15f, {0.9f, 0.15f, 0.1f, 1.0f}},
    {"Bomber Explosion", 40, 0.7f, 6.0f, 0.5f, -0.2f, 0.6f, {1.0f, 0.55f, 0.12f, 1.0f}},
    {"Bomber Explosion Body", 50, 0.9f, 7.0f, 0.6f, -0.2f, 0.8f, {1.0f, 0.45f, 0.1f, 1.0f}},
    {"Bomber Explosion Decal", 1, 5.0f, 0.0f, 0.4f, 0.0f, 0.0f, {0.08f, 0.07f, 0.06f, 0.8f}},
};

// Makes a small world-space canvas with one label and hands that label to
// FloatingTextHitBehaviour. The rect is in canvas units and the root's scale shrinks it: 200 by 60
// at 0.012 comes to 2.4 by 0.72 in the world.
engine::GameObject* BuildHitText(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::CreateWith<engine::ui::RectTransform>("Hit", parent);
    static_cast<engine::ui::RectTransform*>(root->transform())->SetSizeDelta({200.0f, 60.0f});
    root->transform()->SetLocalScale(engine::Vector3(0.012f));
    root->AddComponent<engine::ui::Canvas>()->renderMode = engine::ui::RenderMode::WorldSpace;
    engine::GameObject* label = engine::GameObject::CreateWith<engine::ui::RectTransform>("Text", root->transform());
    auto* rect = static_cast<engine::ui::RectTransform*>(label->transform());
    // Anchors on opposite corners and a zero size delta make the label fill the canvas, so
    // resizing the root alone is enough.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    auto* text = label->AddComponent<engine::ui::Text>();
    text->fontSize = 44.0f;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->color = engine::Color(1.0f, 0.95f, 0.85f, 1.0f);
    // Added after the label because textRef needs it. The number to show is not set here.
    auto* hit = root->AddComponent<Corvane::FloatingTextHitBehaviour>();
    hit->textRef = text;
    hit->scale = 1.2f;
    hit->delay = 0.1f;
    hit->time = 0.25f;
    hit->scaleTime = 0.25f;
    hit->disableDelay = 0.35f;
    hit->easing = Corvane::Ease::Type::QuadOut;
    hit->scaleEasing = Corvane::Ease::Type::QuadOut;
    return root;
}

}  // namespace

// The lambda holds its own copy of the Burst, so the caller's reference may end before the
// template is first used.
engine::ObjectTemplate BurstTemplate(const Burst& b) {
    return {b.name, [b](engine::Transform* parent) {
                engine::GameObject* go = engine::GameObject::Create(b.name, parent);
                AddBurst(go, b);
                return go;
            }};
}

// Works on an object the caller already has, which lets the muzzle flashes share it with the
// templates above.
engine::ParticleSystem* AddBurst(engine::GameObject* go, const Burst& b) {
    auto* p = go->AddComponent<engine::ParticleSystem>();
    // Nothing plays by itself: whoever holds the returned system has to start it.
    p->playOnAwake = false;
    p->looping = false;
    p->duration = 0.1f;
    // With no steady rate, the one burst at time zero is the only source, so "Bomber Explosion"
    // releases its 40 particles at once.
    p->rateOverTime = 0.0f;
    p->bursts = {{0.0f, b.count}};
    p->startLifetime = b.lifetime;
    p->startSpeed = b.speed;
    p->startSize = b.size;
    p->gravityModifier = b.gravity;
    p->shapeRadius = b.radius;
    p->startColor = b.color;
    // Tied to the burst size, since a lower cap would cut the burst short.
    p->maxParticles = b.count;
    return p;
}

void AddEnemyParticles(Corvane::ParticlesController& particles) {
    // Appends without looking for duplicates, so call this once per controller.
    for (const Burst& b : kBursts)
        particles.particles.push_back(std::make_shared<Corvane::Particle>(b.name, BurstTemplate(b)));
}

void AddEnemyFloatingTexts(Corvane::FloatingTextController& texts) {
    texts.floatingTextCases.emplace_back("Hit", engine::ObjectTemplate{"Hit", BuildHitText});
}

}  // namespace content
