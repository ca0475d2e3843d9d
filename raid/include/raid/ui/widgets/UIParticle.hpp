#pragma once
// One canvas particle: an image its emitter starts (Init) and steps every late frame (Tick) in scaled
// time, moving in its parent rect's space. Its settings belong to the emitter that ticks it.
#include "engine/core/Component.hpp"
#include "engine/ui/Image.hpp"
#include "raid/ui/widgets/UIParticleSettings.hpp"

class UIParticle : public engine::Component {
public:
    void Awake() override;

    // Starts at `spawnPosition` (anchored), already `ageOffset` seconds old.
    void Init(const UIParticleSettings& settings, float ageOffset, engine::Vector2 spawnPosition);
    // One frame's motion, rotation, size and colour; true once the particle has lived its lifetime.
    bool Tick();

    bool IsActive() const;
    engine::ui::Sprite* Sprite() const;
    engine::Vector2 Size() const;
    engine::Vector2 AnchoredPosition() const;
    engine::Vector3 EulerAngles() const;
    engine::Color Color() const;
    engine::Vector2 Velocity() const { return velocity; }
    float Lifetime() const { return lifespan; }
    const UIParticleSettings* Settings() const { return settings; }

    engine::Ref<engine::ui::Image> image;

private:
    void SetSize(engine::Vector2 size);
    void SetColor(engine::Color color);

    float spawnTime = 0.0f;
    float lifespan = 0.0f;  // seconds; Object::lifetime is the engine's
    engine::Color32 startColor;
    engine::Vector2 startSize{0.0f};
    engine::Vector2 velocity{0.0f};
    engine::Vector3 angularVelocity{0.0f};
    const UIParticleSettings* settings = nullptr;
};
