/*
 * Builds the player character and the ring that marks its target, and registers both as templates
 * along with the weapon content. The builders read their settings from the PlayerLook asset, or
 * from its built-in defaults when none is loaded. Child objects such as the detector and the aim
 * ring come from other templates by name, and a missing one is left out rather than stopping the
 * build. Asset types have to be registered before assets are loaded, and the templates before a
 * player is instantiated.
 */
#include "player/PlayerContent.hpp"

#include "engine/anim/Anim.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Templates.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "raid/characters/AimRingBehavior.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/characters/EnemyDetector.hpp"
#include "raid/characters/MoveAudioControl.hpp"
#include "raid/weapons/WeaponData.hpp"
#include "player/PlayerLook.hpp"
#include "player/WeaponLooks.hpp"
#include "loot/Loot.hpp"
#include "raidend/RaidEnd.hpp"
#include "templates/Templates.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;

const PlayerLook& Look() {
    // The fallback is a function-local static, so the returned reference stays valid, and it holds
    // the defaults written in the class. The asset is looked up on each call, so newly loaded
    // settings reach the next object built.
    static const PlayerLook fallback;
    const PlayerLook* look = engine::AssetDatabase::TryGet<PlayerLook>("PlayerLook");
    return look ? *look : fallback;
}

// Gives null for a template that is not registered, so callers must check the result before using
// it.
GameObject* Child(const char* templateName, Transform* parent) {
    const engine::ObjectTemplate* t = engine::Templates::Find(templateName);
    return t ? engine::Instantiate(*t, parent) : nullptr;
}

// The character's own object carries its agent, its touch volume (pick-ups, chests, enemy shots), the
// character, the footsteps, the enemy detector and the aim ring; the body is dressed on it later.
GameObject* BuildPlayer(Transform* parent) {
    const PlayerLook& look = Look();
    GameObject* root = GameObject::Create(kPlayerCharacterTemplate, parent);
    root->SetLayer(engine::LayerMask::NameToLayer("Player"));
    root->SetTag("Player");
    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(0.4f);
    agent->SetHeight(1.8f);
    agent->SetSpeed(5.0f);
    auto* touch = root->AddComponent<engine::CapsuleCollider>();
    touch->SetRadius(0.45f);
    touch->SetHeight(1.8f);
    // The centre is half the height, 1.8 / 2 = 0.9, so the capsule stands on the object's origin
    // and reaches from 0 to 1.8. Change the height and the centre together.
    touch->SetCenter({0.0f, 0.9f, 0.0f});
    // As a trigger the volume reports overlaps without pushing anything.
    touch->SetIsTrigger(true);
    auto* character = root->AddComponent<CharacterBehaviour>();

    if (GameObject* detector = Child(kEnemyDetectorTemplate, root->transform()))
        character->enemyDetector = detector->GetComponent<EnemyDetector>();
    if (GameObject* ring = Child(kAimRingTemplate, root->transform()))
        character->aimRingBehavior = ring->GetComponent<AimRingBehavior>();
    // Unlike the two children above, the target ring is handed over as a template and not
    // instantiated here.
    if (const engine::ObjectTemplate* ring = engine::Templates::Find(kTargetRingTemplate))
        character->targetRingPrefab = *ring;
    character->GunNullData = engine::AssetDatabase::TryGet<WeaponData>(look.emptyHands);
    character->healthbarBehaviour = BuildPlayerHealthBar(root->transform());

    auto* source = root->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    auto* feet = root->AddComponent<MoveAudioControl>();
    feet->FootstepTime = look.footstepTime;
    // Clip names are resolved once, while the character is built, so later changes to the settings
    // do not reach a player that already exists.
    for (const std::string& clip : look.footsteps) feet->FootstepAudios.push_back(engine::ClipLibrary::Get(clip));
    feet->FootstepAudioSources = source;
    AddFinder(root);  // the containers and doors within reach (the loot's)
    return root;
}

// The flat ring of the ring effect, in the target colour.
GameObject* BuildTargetRing(Transform* parent) {
    // Falls back to an empty object when the ring effect is not registered, so the builder still
    // returns something. The name is set afterwards because an instance of the effect would not
    // carry this template's name.
    GameObject* ring = Child(kRingEffectTemplate, parent);
    if (!ring) ring = GameObject::Create(kTargetRingTemplate, parent);
    ring->SetName(kTargetRingTemplate);
    if (auto* renderer = ring->GetComponentInChildren<engine::MeshRenderer>(true))
        renderer->sharedMaterial = std::make_shared<engine::Material>(Look().targetRingColor);
    return ring;
}

}  // namespace

void PlayerLook::Read(engine::AssetReader& r) {
    r.Field("footstepTime", footstepTime, [](float v) { return v > 0.0f; }, "a footstep time must be above 0");
    r.Field("footsteps", footsteps, [](const std::vector<std::string>& v) { return !v.empty(); },
            "the footsteps need at least one clip");
    r.Field("targetRingColor", targetRingColor);
    r.Field("emptyHands", emptyHands);
}

void RegisterPlayerAssetTypes() {
    // The animation types belong to the player's content because guns fetch their shoot animation
    // as an AnimationClip asset.
    engine::RegisterAnimationAssetTypes();
    engine::AssetDatabase::RegisterType<PlayerLook>("PlayerLook");
    RegisterWeaponLookTypes();
}

void RegisterPlayerTemplates() {
    RegisterWeaponTemplates();
    engine::Templates::Register(kTargetRingTemplate, BuildTargetRing);
    // BuildPlayer looks up its child templates each time it runs, not at this call.
    engine::Templates::Register(kPlayerCharacterTemplate, BuildPlayer);
}

void AddPlayerParticles(Corvane::ParticlesController& particles) { AddWeaponParticles(particles); }

}  // namespace content
