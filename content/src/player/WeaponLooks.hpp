#pragma once
// The guns, bullets and effects of the player as data: each look becomes an object template of its
// name, built from tinted primitives with the gun or bullet component of its kind set up from the
// look's fields.
//
//   { "type": "GunLook", "name": "Gun_Pistol", "kind": "Pistol", "model": "Main_Gun_Pistol" (or "parts"),
//     "muzzle": [0, 0.02, 0.3], "leftHand": [..], "rightHand": [..], "targetLayers": ["Enemy", "Obstacle"],
//     "bulletDisableTime": 1.5, "bulletStreamAngles": [0], "ShotClip": "...", "ReloadAmmoClip": "..." }
//   { "type": "BulletLook", "name": "Bullet_Pistol", "kind": "Pistol", "color": "#FFE27A", "size": 0.14,
//     "trailTime": 0.12, "trailWidth": 0.08 }
//   { "type": "EffectLook", "name": "Pistol Hit", "color": "#FFD35A", "count": 10, "speed": 3.5 }
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/core/Math.hpp"
#include "framework/core/DuoTypes.hpp"
#include "models/ModelSet.hpp"

namespace Corvane {
class ParticlesController;
}

namespace content {

// The gun classes a look can carry.
enum class GunKind { Pistol, Hands, Minigun, Shotgun, Tesla, Lava };
enum class BulletKind { Pistol, Minigun, Shotgun, Tesla, Lava };

class GunLook : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;

    GunKind kind = GunKind::Pistol;
    std::string model;  // a model template to show (the camp's gun of the same item), and/or
    std::vector<ModelSet::Part> parts;
    engine::Vector3 muzzle{0.0f, 0.0f, 0.3f};
    engine::Vector3 leftHand{-0.05f, -0.05f, 0.15f};
    engine::Vector3 rightHand{0.0f, -0.08f, 0.0f};
    std::vector<std::string> targetLayers{"Enemy", "Obstacle"};
    float bulletDisableTime = 1.5f;
    std::vector<float> bulletStreamAngles;
    std::string ShotClip;
    std::string ReloadAmmoClip;
    std::string shootAnimation;  // the character's shot clip while this gun is held
    engine::Color flashColor{1.0f, 0.85f, 0.4f, 1.0f};
    float fireRotationSpeed = 0.0f;         // minigun barrel, degrees per physics step
    float chargeDuration = 1.0f;            // tesla, above 0
    Corvane::DuoInt targetsHitGoal{3, 3};   // tesla
    float explosionRadius = 2.5f;           // lava
    Corvane::DuoFloat bulletHeight{1.0f, 3.0f};  // lava arc, near and far
};

class BulletLook : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;

    BulletKind kind = BulletKind::Pistol;
    engine::Color color{1.0f, 0.9f, 0.5f, 1.0f};
    float size = 0.14f;
    float trailTime = 0.12f;
    float trailWidth = 0.08f;
    float HideTime = 0.05f;
};

// A one-shot burst of particles, played where a bullet lands.
class EffectLook : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;

    engine::Color color = engine::Color::white();
    int count = 8;
    float speed = 3.0f;
    float lifetime = 0.3f;
    float size = 0.1f;
    float gravity = 0.0f;
};

void RegisterWeaponLookTypes();
// A template for every gun, bullet and effect look loaded.
void RegisterWeaponTemplates();
// Every effect look as a particle of the raid scene's controller.
void AddWeaponParticles(Corvane::ParticlesController& particles);

}  // namespace content
