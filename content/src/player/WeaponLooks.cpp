/*
 * Turns gun, bullet and effect descriptions from data into game objects. Each Read fills a look
 * from its asset, RegisterEach makes a template per loaded look, and the matching build function
 * assembles the object when the template is instantiated. A look's kind picks the behaviour
 * component; the rest of the look supplies its numbers, attachment points, sounds and particles.
 * The asset types must be registered before loading, the assets loaded before the templates are
 * registered, and the templates registered before the effects are handed to the particles
 * controller.
 */
#include "player/WeaponLooks.hpp"

#include <map>
#include <memory>

#include "engine/anim/AnimationClip.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Templates.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/fx/TrailRenderer.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "framework/particles/Particle.hpp"
#include "framework/particles/ParticlesController.hpp"
#include "raid/weapons/GunNullBehavior.hpp"
#include "raid/weapons/LavaBulletBehavior.hpp"
#include "raid/weapons/LavaGunBehavior.hpp"
#include "raid/weapons/MiniGunBehavior.hpp"
#include "raid/weapons/MinigunBulletBehavior.hpp"
#include "raid/weapons/PistolBulletBehavior.hpp"
#include "raid/weapons/PistolGunBehavior.hpp"
#include "raid/weapons/ShotgunBehavior.hpp"
#include "raid/weapons/ShotgunBulletBehavior.hpp"
#include "raid/weapons/TeslaBulletBehavior.hpp"
#include "raid/weapons/TeslaGunBehavior.hpp"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// These are the spellings accepted in the data. A new kind needs an entry here and a case in
// BuildGun's switch, or its object is built without a gun behaviour.
const std::map<std::string, GunKind> kGunKinds = {
    {"Pistol", GunKind::Pistol},   {"Hands", GunKind::Hands}, {"Minigun", GunKind::Minigun},
    {"Shotgun", GunKind::Shotgun}, {"Tesla", GunKind::Tesla}, {"Lava", GunKind::Lava},
};
// There is no entry for Hands, the one gun kind without a bullet kind of the same name.
const std::map<std::string, BulletKind> kBulletKinds = {
    {"Pistol", BulletKind::Pistol}, {"Minigun", BulletKind::Minigun}, {"Shotgun", BulletKind::Shotgun},
    {"Tesla", BulletKind::Tesla},   {"Lava", BulletKind::Lava},
};

GameObject* Empty(const std::string& name, Transform* parent, Vector3 at = Vector3(0.0f)) {
    GameObject* go = GameObject::Create(name);
    // The parent is set without keeping the world position, and the local position follows, so the
    // given point is always relative to the parent.
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    return go;
}

// A burst that flies apart once: the muzzle flash, the hit sparks, the charge glow.
engine::ParticleSystem* Burst(GameObject* go, Color color, int count, float speed, float lifetime, float size,
                              float gravity = 0.0f) {
    auto* system = go->AddComponent<engine::ParticleSystem>();
    // Nothing plays until it is told to. Callers that want a continuous effect change this and the
    // emission settings on the returned system.
    system->playOnAwake = false;
    system->duration = lifetime;
    // A rate of zero leaves the burst at time 0 as the only emission, so all the particles start
    // together and die after one lifetime.
    system->rateOverTime = 0.0f;
    system->bursts = {{0.0f, count}};
    system->startColor = color;
    system->startSpeed = speed;
    system->startLifetime = lifetime;
    system->startSize = size;
    system->gravityModifier = gravity;
    return system;
}

// The muzzle and the hand holders hang on the gun's root, not on its Graphics child, so they stay
// put when a behaviour moves or turns the model. The shoot point exists only after this call, so
// flashes must be built later.
void SetUpGun(BaseGunBehavior& gun, const GunLook& look, Transform* root) {
    gun.shootPoint = Empty("Muzzle", root, look.muzzle)->transform();
    gun.gunHolder.defaultHolderData.LeftHandHolder = Empty("LeftHandHolder", root, look.leftHand)->transform();
    gun.gunHolder.defaultHolderData.RightHandHolder = Empty("RightHandHolder", root, look.rightHand)->transform();
    // An empty name skips the lookup and leaves the gun's own animation field as it was.
    if (!look.shootAnimation.empty())
        gun.characterShootAnimation = engine::AssetDatabase::Get<engine::AnimationClip>(look.shootAnimation);
}

// Sets one bit per layer: layers 8 and 10 give 256 + 1024 = 1280. A name that is no known layer
// yields a negative index and is skipped, since shifting by it would be undefined. An empty list
// gives 0, which matches no layer.
uint32_t Mask(const std::vector<std::string>& layers) {
    uint32_t mask = 0;
    for (const std::string& name : layers)
        if (const int layer = engine::LayerMask::NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return mask;
}

engine::ParticleSystem* Flash(Transform* muzzle, Color color) {
    // At speed 2.5 for 0.08 seconds the six particles fly about 0.2 units, so the flash stays
    // close to the muzzle it is parented to.
    return Burst(Empty("Flash", muzzle), color, 6, 2.5f, 0.08f, 0.12f);
}

// Adds the behaviour and fills what armed guns share. The type must have targetLayers and
// bulletDisableTime on top of the base gun's members; the Hands case sets neither and calls
// SetUpGun alone.
template <class Gun>
Gun* TemplateGun(GameObject* root, const GunLook& look) {
    Gun* gun = root->AddComponent<Gun>();
    SetUpGun(*gun, look, root->transform());
    gun->targetLayers = Mask(look.targetLayers);
    gun->bulletDisableTime = look.bulletDisableTime;
    return gun;
}

GameObject* BuildGun(const GunLook& look, Transform* parent) {
    GameObject* root = Empty(look.name(), parent);
    // The model on a child of its own, so the lava gun's recoil moves the model alone.
    GameObject* graphics = Empty("Graphics", root->transform());
    // Model and parts add up: a look may use either or both. A model name with no registered
    // template is passed over without a message, leaving just the parts.
    if (!look.model.empty())
        if (const engine::ObjectTemplate* model = engine::Templates::Find(look.model))
            engine::Instantiate(*model, graphics->transform());
    for (const ModelSet::Part& part : look.parts) BuildPart(part, graphics->transform());
    switch (look.kind) {
        case GunKind::Hands: {
            auto* hands = root->AddComponent<GunNullBehavior>();
            SetUpGun(*hands, look, root->transform());
            break;
        }
        case GunKind::Pistol: {
            auto* gun = root->AddComponent<PistolGunBehavior>();
            SetUpGun(*gun, look, root->transform());
            gun->targetLayers = Mask(look.targetLayers);
            gun->bulletDisableTime = look.bulletDisableTime;
            gun->bulletStreamAngles = look.bulletStreamAngles;
            // Clip names are optional. An empty one leaves the behaviour's field untouched instead
            // of asking the library for a nameless clip.
            if (!look.ShotClip.empty()) gun->ShotClip = engine::ClipLibrary::Get(look.ShotClip);
            if (!look.ReloadAmmoClip.empty()) gun->ReloadAmmoClip = engine::ClipLibrary::Get(look.ReloadAmmoClip);
            gun->shootParticleSystem = Flash(gun->shootPoint.get(), look.flashColor);
            break;
        }
        case GunKind::Minigun: {
            auto* gun = TemplateGun<MiniGunBehavior>(root, look);
            // The whole Graphics child serves as the barrel, so turning it turns the entire model
            // while the muzzle and hand points on the root stay still.
            gun->barrelTransform = graphics->transform();
            gun->fireRotationSpeed = look.fireRotationSpeed;
            gun->bulletStreamAngles = look.bulletStreamAngles;
            gun->shootParticleSystem = Flash(gun->shootPoint.get(), look.flashColor);
            break;
        }
        case GunKind::Shotgun: {
            auto* gun = TemplateGun<ShotgunBehavior>(root, look);
            gun->shootParticleSystem = Flash(gun->shootPoint.get(), look.flashColor);
            break;
        }
        case GunKind::Tesla: {
            auto* gun = TemplateGun<TeslaGunBehavior>(root, look);
            gun->chargeDuration = look.chargeDuration;
            gun->targetsHitGoal = look.targetsHitGoal;
            // The charge glow takes the place of the flash in the same field. It lives 0.5 seconds
            // against the flash's 0.08 and hangs on the muzzle too.
            gun->shootParticleSystem = Burst(Empty("Charge", gun->shootPoint.get()), look.flashColor, 14, 1.2f, 0.5f, 0.1f);
            GameObject* loop = Empty("Lightning", gun->shootPoint.get());
            // The burst count is 0 because this system emits by rate: 30 particles a second living
            // 0.2 seconds keep about 6 in the air.
            engine::ParticleSystem* sparks = Burst(loop, look.flashColor, 0, 1.5f, 0.2f, 0.08f);
            sparks->looping = true;
            sparks->playOnAwake = true;
            sparks->rateOverTime = 30.0f;
            // The object is switched off as soon as it is set up, so the looping sparks stay
            // hidden until something activates it.
            loop->SetActive(false);
            gun->lightningLoopParticle = loop;
            break;
        }
        case GunKind::Lava: {
            auto* gun = TemplateGun<LavaGunBehavior>(root, look);
            gun->graphicsTransform = graphics->transform();
            gun->explosionRadius = look.explosionRadius;
            gun->bulletHeight = look.bulletHeight;
            gun->shootParticleSystem = Flash(gun->shootPoint.get(), look.flashColor);
            break;
        }
    }
    return root;
}

GameObject* BuildBullet(const BulletLook& look, Transform* parent) {
    GameObject* root = Empty(look.name(), parent);
    root->SetLayer(engine::LayerMask::NameToLayer("Bullet"));
    auto* trigger = root->AddComponent<engine::SphereCollider>();
    trigger->SetIsTrigger(true);
    // The size is a diameter, so the collider takes half: a size of 0.2 gives a radius of 0.1. The
    // scale goes on the dot alone, which leaves the root unscaled and the radius and trail widths
    // in plain units.
    trigger->SetRadius(look.size * 0.5f);
    // A bright dot: it glows in its own colour.
    GameObject* dot = engine::CreatePrimitive(engine::PrimitiveType::Sphere, "Dot");
    dot->transform()->SetParent(root->transform(), false);
    dot->transform()->SetLocalScale(Vector3(look.size));
    auto material = std::make_shared<engine::Material>(look.color);
    material->SetColor("_EmissionColor", look.color);
    dot->GetComponent<engine::MeshRenderer>()->sharedMaterial = std::move(material);

    auto* trail = root->AddComponent<engine::TrailRenderer>();
    trail->time = look.trailTime;
    trail->startWidth = look.trailWidth;
    trail->endWidth = 0.0f;
    trail->startColor = look.color;
    // The end keeps the bullet's own red, green and blue and drops only the alpha, so the tail
    // fades out without shifting towards another colour.
    trail->endColor = Color(look.color.r, look.color.g, look.color.b, 0.0f);
    trail->minVertexDistance = 0.05f;

    PlayerBulletBehavior* bullet = nullptr;
    // Gives a bullet its line trail and hands it back as the trail-bullet base, which converts to
    // the common pointer. It suits only behaviours derived from TrailBulletBehavior.
    auto withTrail = [&](TrailBulletBehavior* b) {
        b->trailRenderer = {trail};
        return b;
    };
    switch (look.kind) {
        case BulletKind::Pistol: bullet = withTrail(root->AddComponent<PistolBulletBehavior>()); break;
        case BulletKind::Minigun: bullet = withTrail(root->AddComponent<MinigunBulletBehavior>()); break;
        case BulletKind::Shotgun: bullet = withTrail(root->AddComponent<ShotgunBulletBehavior>()); break;
        case BulletKind::Tesla: bullet = withTrail(root->AddComponent<TeslaBulletBehavior>()); break;
        case BulletKind::Lava: {
            auto* shell = root->AddComponent<LavaBulletBehavior>();
            // The shell's smoke: a particle trail instead of a line.
            engine::ParticleSystem* smoke = Burst(Empty("Smoke", root->transform()), look.color, 0, 0.3f, 0.4f, 0.18f);
            // Emits by rate like the lightning: 25 a second living 0.4 seconds keep about 10 puffs
            // alive. Play on awake stays off from Burst, so the smoke waits to be started.
            smoke->looping = true;
            smoke->rateOverTime = 25.0f;
            shell->trailParticleSystem = smoke;
            // The line trail was already added for every kind, so here it is silenced; otherwise
            // the shell would draw a line as well as smoke.
            trail->emitting = false;
            bullet = shell;
            break;
        }
    }
    // Every kind must have set the pointer by now. A new bullet kind without a case above would
    // reach this line with null.
    bullet->HideTime = look.HideTime;
    return root;
}

// The particle system sits on the root itself and does not start on its own; whoever spawns the
// effect has to play it.
GameObject* BuildEffect(const EffectLook& look, Transform* parent) {
    GameObject* root = Empty(look.name(), parent);
    Burst(root, look.color, look.count, look.speed, look.lifetime, look.size, look.gravity);
    return root;
}

template <class Look>
void RegisterEach(GameObject* (*build)(const Look&, Transform*)) {
    // Covers only the looks loaded at this moment, so a look with a new name that is loaded later
    // has no template until this runs again.
    for (const Look* look : engine::AssetDatabase::GetAll<Look>()) {
        // By name: the assets may be loaded again while the template stays registered.
        const std::string name = look->name();
        engine::Templates::Register(name, [name, build](Transform* parent) {
            // Looked up again at each build, so a reloaded look takes effect on the next instance.
            // If the look is gone, an empty object of that name is returned instead of null.
            const Look* current = engine::AssetDatabase::TryGet<Look>(name);
            return current ? build(*current, parent) : Empty(name, parent);
        });
    }
}

}  // namespace

void GunLook::Read(engine::AssetReader& r) {
    r.Enum("kind", kind, kGunKinds);
    r.Field("model", model);
    // Parts are appended in the order of the data, and BuildGun creates them in that same order.
    r.Objects("parts", [this](engine::AssetReader& p, size_t) { parts.push_back(ModelSet::ReadPart(p)); });
    r.Field("muzzle", muzzle);
    r.Field("leftHand", leftHand);
    r.Field("rightHand", rightHand);
    r.Field("targetLayers", targetLayers);
    r.Field("bulletDisableTime", bulletDisableTime);
    r.Field("bulletStreamAngles", bulletStreamAngles);
    r.Field("ShotClip", ShotClip);
    r.Field("ReloadAmmoClip", ReloadAmmoClip);
    r.Field("shootAnimation", shootAnimation);
    r.Field("flashColor", flashColor);
    r.Field("fireRotationSpeed", fireRotationSpeed);
    // Zero is refused here, while the explosion radius below accepts it.
    r.Field("chargeDuration", chargeDuration, [](float v) { return v > 0.0f; }, "a charge time must be above 0");
    r.Object("targetsHitGoal", [this](engine::AssetReader& g) { targetsHitGoal.Read(g); });
    r.Field("explosionRadius", explosionRadius, [](float v) { return v >= 0.0f; },
            "an explosion radius cannot be negative");
    r.Object("bulletHeight", [this](engine::AssetReader& h) { bulletHeight.Read(h); });
}

void BulletLook::Read(engine::AssetReader& r) {
    r.Enum("kind", kind, kBulletKinds);
    r.Field("color", color);
    // Both the collider's radius and the dot's scale are derived from the size, so zero or less
    // would leave a bullet with no extent.
    r.Field("size", size, [](float v) { return v > 0.0f; }, "a bullet's size must be above 0");
    r.Field("trailTime", trailTime);
    r.Field("trailWidth", trailWidth);
    r.Field("HideTime", HideTime);
}

void EffectLook::Read(engine::AssetReader& r) {
    r.Field("color", color);
    r.Field("count", count);
    r.Field("speed", speed);
    // The lifetime also becomes the particle system's duration in Burst, so one bad value would
    // spoil both.
    r.Field("lifetime", lifetime, [](float v) { return v > 0.0f; }, "an effect's lifetime must be above 0");
    r.Field("size", size);
    r.Field("gravity", gravity);
}

void RegisterWeaponLookTypes() {
    engine::AssetDatabase::RegisterType<GunLook>("GunLook");
    engine::AssetDatabase::RegisterType<BulletLook>("BulletLook");
    engine::AssetDatabase::RegisterType<EffectLook>("EffectLook");
}

void RegisterWeaponTemplates() {
    RegisterEach<GunLook>(BuildGun);
    RegisterEach<BulletLook>(BuildBullet);
    RegisterEach<EffectLook>(BuildEffect);
}

// Call it after RegisterWeaponTemplates: an effect whose template is not found is skipped without
// a message. Each particle goes by its look's name, which is therefore the name to use when asking
// for it.
void AddWeaponParticles(Corvane::ParticlesController& particles) {
    for (const EffectLook* look : engine::AssetDatabase::GetAll<EffectLook>())
        if (const engine::ObjectTemplate* effect = engine::Templates::Find(look->name()))
            particles.particles.push_back(std::make_shared<Corvane::Particle>(look->name(), *effect));
}

}  // namespace content
