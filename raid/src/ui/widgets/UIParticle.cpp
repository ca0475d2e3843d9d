/*
 * Runs one particle on a UI canvas. Init picks its random values from the settings and places it
 * as if it had been born ageOffset seconds ago; after that, Tick moves, turns, scales and tints it
 * once a frame until its lifespan is over. Both read the shared settings, while the random picks
 * are stored on the particle.
 */
#include "raid/ui/widgets/UIParticle.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

namespace {

// Zero for a vector of length 1e-5 or less.
engine::Vector2 Normalized(engine::Vector2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : engine::Vector2(0.0f);
}

}  // namespace

void UIParticle::Awake() {
    if (!image) image = GetComponent<engine::ui::Image>();
}

void UIParticle::Init(const UIParticleSettings& s, float ageOffset, engine::Vector2 spawnPosition) {
    // Only a pointer is kept and Tick reads through it, so the settings must outlive the
    // particle's use.
    settings = &s;
    if (engine::ui::Image* i = image.get()) i->sprite = s.sprite;
    // Backdating the birth lets a late spawn die on schedule.
    spawnTime = engine::Time::time() - ageOffset;
    lifespan = s.lifetime.Random();

    if (s.speed3d) {
        const engine::Vector3 v = s.speed3dValues.Random();
        velocity = engine::Vector2(v.x, v.y);
    } else {
        const float a = s.angle.Random() * engine::math::Deg2Rad;
        // Angle 0 points up and angles grow counterclockwise: 90 degrees gives (-1, 0), to the
        // left.
        velocity = engine::Vector2(-std::sin(a), std::cos(a)) * s.speed.Random();
    }
    // A spawn at the origin has no outward direction, so it keeps its velocity.
    if (glm::dot(spawnPosition, spawnPosition) >= 1e-10f) {
        const float length = glm::length(velocity);
        const float k = engine::math::Clamp01(s.spherizeDirection);
        // Blends the direction towards outward from the origin: k = 0 leaves it, k = 1 is fully
        // outward at the same speed. The blend is not normalized, so k = 0.5 between perpendicular
        // directions gives about 0.71 of the speed.
        velocity = (Normalized(velocity) + (Normalized(spawnPosition) - Normalized(velocity)) * k) * length;
    }
    (void)s.dumping.Random();

    startColor = s.startDuoColor.RandomBetween();
    SetColor(s.colorOverLifetime ? startColor.ToColor() * s.colorOverLifetimeGradient.Evaluate(0.0f)
                                 : startColor.ToColor());
    angularVelocity =
        s.rotationOverLifetime ? engine::Vector3(0.0f, 0.0f, s.angularSpeed.Random()) : engine::Vector3(0.0f);
    const float size = s.startSize.Random();
    startSize = engine::Vector2(size, size);
    // A lifespan of zero uses the curve's end instead of dividing by zero.
    SetSize(startSize * s.scaleCurve.Evaluate(lifespan > 0.0f ? ageOffset / lifespan : 1.0f));
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f));
    if (auto* rect = engine::ui::RectOf(gameObject())) rect->SetAnchoredPosition(spawnPosition + velocity * ageOffset);
}

// Returns true once the particle is finished, which tells the caller to hide and drop it.
bool UIParticle::Tick() {
    if (!settings) return true;
    const float age = engine::Time::time() - spawnTime;
    // Leaving here also keeps a zero lifespan out of the division below.
    if (age >= lifespan) return true;
    const float dt = engine::Time::deltaTime();
    // Velocity changes before the position does. A gravityModifier of 100 adds 100 units per
    // second downwards every second.
    velocity += engine::Vector2(0.0f, -1.0f) * settings->gravityModifier * dt;
    if (auto* rect = engine::ui::RectOf(gameObject()))
        rect->SetAnchoredPosition(rect->anchoredPosition() + velocity * dt);
    transform()->SetLocalEulerAngles(transform()->localEulerAngles() + angularVelocity * dt);
    const float t = age / lifespan;
    SetSize(startSize * settings->scaleCurve.Evaluate(t));
    if (settings->colorOverLifetime) SetColor(startColor.ToColor() * settings->colorOverLifetimeGradient.Evaluate(t));
    return false;
}

bool UIParticle::IsActive() const { return gameObject()->activeSelf(); }
engine::ui::Sprite* UIParticle::Sprite() const { return image ? image->sprite.get() : nullptr; }

engine::Vector2 UIParticle::Size() const {
    auto* rect = engine::ui::RectOf(gameObject());
    return rect ? rect->sizeDelta() : engine::Vector2(0.0f);
}

engine::Vector2 UIParticle::AnchoredPosition() const {
    auto* rect = engine::ui::RectOf(gameObject());
    return rect ? rect->anchoredPosition() : engine::Vector2(0.0f);
}

engine::Vector3 UIParticle::EulerAngles() const { return transform()->localEulerAngles(); }
engine::Color UIParticle::Color() const { return image ? image->color : engine::Color::white(); }

void UIParticle::SetSize(engine::Vector2 size) {
    if (auto* rect = engine::ui::RectOf(gameObject())) rect->SetSizeDelta(size);
}

void UIParticle::SetColor(engine::Color color) {
    if (engine::ui::Image* i = image.get()) i->color = color;
}
