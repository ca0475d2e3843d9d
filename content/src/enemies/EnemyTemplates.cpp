/*
 * Builds the enemies, their bullets and grenades and the health bar in code, and registers each
 * builder under a template name. An enemy builder calls Build, which assembles the common body,
 * wires the shared fields, lets a lambda add the weapon and tuning of that kind, and adds the
 * state machine last, all inside one build scope. Registration only stores the builders, so
 * materials, clips and animators are looked up when an object is built and must be loaded by then.
 * A missing material or animator is logged and the enemy is still built.
 */
#include "enemies/EnemyTemplates.hpp"

#include <functional>
#include <map>

#include "engine/anim/Anim.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "engine/fx/Outline.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/fx/TrailRenderer.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/RangeSensor.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/floatingtext/FloatingTextHitBehaviour.hpp"
#include "raid/characters/HealthbarBehaviour.hpp"
#include "raid/enemy/BossSniperBulletBehavior.hpp"
#include "raid/enemy/CowboyEnemyBehavior.hpp"
#include "raid/enemy/DemoEnemyBehavior.hpp"
#include "raid/enemy/EnemyAnimationCallback.hpp"
#include "raid/enemy/EnemyBulletBehavior.hpp"
#include "raid/enemy/GrenadeBehavior.hpp"
#include "raid/enemy/GrenaderEnemyBehavior.hpp"
#include "raid/enemy/MeleeEnemyBehaviour.hpp"
#include "raid/enemy/RangeEnemyBehaviour.hpp"
#include "raid/enemy/RifleEnemyBehavior.hpp"
#include "raid/enemy/ShotgunerEnemyBehavior.hpp"
#include "raid/enemy/SniperEnemyBehavior.hpp"
#include "raid/enemy/WeaponRigBehavior.hpp"
#include "raid/states/CowboyStateMachine.hpp"
#include "raid/states/DemoStateMachine.hpp"
#include "raid/states/GrenaderStateMachine.hpp"
#include "raid/states/MeleeStateMachine.hpp"
#include "raid/states/RangeStateMachine.hpp"
#include "raid/states/RifleStateMachine.hpp"
#include "raid/states/ShotgunnerStateMachine.hpp"
#include "raid/states/SniperStateMachine.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The body's height feeds the agent, the colliders, the ragdoll bone, the skin and the health bar
// offset, so changing it here keeps them in step.
constexpr float kBodyHeight = 1.7f;
constexpr float kBodyRadius = 0.36f;
constexpr float kEliteScale = 1.3f;  // elites stand this much larger
constexpr float kSensorPulse = 0.15f;
// Used twice, for the left hand's place on the body and for the front grip on a gun. The two must
// agree, or a two-handed gun would not meet both hands.
constexpr float kHandSpan = 0.42f;  // from the back hand to the front one

int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

// Returns a clone, so a caller can tint its material without changing the asset or another enemy.
// An unknown name gives plain white and an error in the log, never null.
std::shared_ptr<engine::Material> Look(const std::string& name) {
    if (engine::Material* m = engine::AssetDatabase::TryGet<engine::Material>(name)) return m->Clone();
    engine::Log::Error("[Enemy Templates] There is no material " + name);
    return std::make_shared<engine::Material>(engine::Color::white());
}

engine::AudioClipPtr Clip(const std::string& name) { return engine::ClipLibrary::Get(name); }

// The capsule primitive scaled about its centre: the elite's larger body.
std::shared_ptr<const engine::Mesh> ScaledCapsule(float factor) {
    // Kept for the life of the program and keyed by the factor, so all the enemies share one
    // enlarged mesh instead of copying the vertices at each spawn.
    static std::map<float, std::shared_ptr<const engine::Mesh>> made;
    auto& mesh = made[factor];
    if (!mesh) {
        // The primitive is shared by everything that draws a capsule, so the scaling has to work
        // on a copy.
        auto copy = std::make_shared<engine::Mesh>(*engine::Mesh::Primitive(engine::PrimitiveType::Capsule));
        std::vector<Vector3> vertices = copy->vertices();
        // Multiplying positions by one factor keeps the centre in place and the proportions
        // intact: at 1.3, a vertex at height 1 moves to 1.3.
        for (Vector3& v : vertices) v *= factor;
        copy->SetVertices(std::move(vertices));
        copy->name = "Capsule x" + std::to_string(factor);
        mesh = copy;
    }
    return mesh;
}

// A primitive mesh on its own child, scaled and tinted; no collider.
GameObject* Shape(const std::string& name, Transform* parent, engine::PrimitiveType primitive, Vector3 position,
                  Vector3 scale, const std::string& material) {
    GameObject* go = GameObject::Create(name, parent);
    // The parent's layer is read once, here. Set the parent's layer before adding shapes to it,
    // because a later change is not copied down by this code.
    go->SetLayer(parent->gameObject()->layer());
    go->transform()->SetLocalPosition(position);
    go->transform()->SetLocalScale(scale);
    go->AddComponent<engine::MeshFilter>()->mesh = engine::Mesh::Primitive(primitive);
    // Each shape gets its own clone from Look, so recolouring one leaves its neighbours alone.
    go->AddComponent<engine::MeshRenderer>()->sharedMaterial = Look(material);
    return go;
}

// A bare marker for grips, hands and muzzles. Unlike Shape it does not take over the parent's
// layer; a caller that needs one sets it.
GameObject* Point(const std::string& name, Transform* parent, Vector3 position) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(position);
    return go;
}

// A short flash of sparks at a muzzle, played in place by its owner.
engine::ParticleSystem* Muzzle(Transform* parent, Vector3 position, engine::Color color) {
    // The flash hangs from a point under the given parent, so it follows the gun as it turns.
    // AddBurst leaves it stopped until the owner plays it.
    return AddBurst(Point("Muzzle Flash", parent, position),
                    {"Muzzle Flash", 6, 0.12f, 2.5f, 0.14f, 0.0f, 0.0f, color});
}

// The parts every enemy shares. `build` adds the kind's behaviour and machine inside the build scope,
// so every field is set before anything wakes.
struct Body {
    // Plain pointers into the object tree, gathered so that Wire and the setup lambdas need not
    // search for parts. The struct ends with Build, while the parts live on under the root.
    GameObject* root = nullptr;
    GameObject* model = nullptr;
    // Carries the skin, visor, hands and guns, so whatever moves this bone moves all of them.
    Transform* spine = nullptr;
    Transform* rightHand = nullptr;
    Transform* leftHand = nullptr;
    engine::SkinnedMeshRenderer* mesh = nullptr;
    engine::RangeSensor* sensor = nullptr;
    // The solid capsule on a child object, not the trigger capsule on the root.
    engine::CapsuleCollider* hitCollider = nullptr;
    engine::Animator* animator = nullptr;
    EnemyAnimationCallback* callback = nullptr;
    engine::Outline* outline = nullptr;
    HealthbarBehaviour* healthBar = nullptr;
};

// Serves both as a step of BuildBody and as a template of its own, which is why it takes just a
// parent and returns the root.
GameObject* BuildHealthBar(Transform* parent) {
    GameObject* root = GameObject::CreateWith<engine::ui::RectTransform>(kEnemyHealthBarTemplate, parent);
    auto* rect = static_cast<engine::ui::RectTransform*>(root->transform());
    rect->SetSizeDelta({100.0f, 12.0f});
    // Brings canvas units down to world size: 100 by 12 at 0.011 is a bar 1.1 wide and 0.132 high.
    root->transform()->SetLocalScale(Vector3(0.011f));
    root->AddComponent<engine::ui::Canvas>()->renderMode = engine::ui::RenderMode::WorldSpace;
    auto* group = root->AddComponent<engine::ui::CanvasGroup>();
    // Makes a child image stretched over the whole bar and filled horizontally, so its visible
    // length can change without resizing the rect.
    auto image = [&](const char* name, engine::Color color) {
        GameObject* go = GameObject::CreateWith<engine::ui::RectTransform>(name, root->transform());
        auto* r = static_cast<engine::ui::RectTransform*>(go->transform());
        r->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        r->SetSizeDelta({0.0f, 0.0f});
        auto* i = go->AddComponent<engine::ui::Image>();
        i->color = color;
        i->type = engine::ui::ImageType::Filled;
        i->fillMethod = engine::ui::FillMethod::Horizontal;
        i->fillOrigin = 0;
        return i;
    };
    // The backing is switched from Filled to Simple because it has to show the full width whatever
    // the health is.
    image("Back", engine::Color(0.05f, 0.05f, 0.05f, 0.8f))->type = engine::ui::ImageType::Simple;
    engine::ui::Image* mask = image("Mask", engine::Color(1.0f, 0.95f, 0.85f, 1.0f));
    engine::ui::Image* fill = image("Fill", engine::Color(0.85f, 0.2f, 0.2f, 1.0f));
    auto* bar = root->AddComponent<HealthbarBehaviour>();
    // The behaviour gets the group for the whole bar and the two fillable images. The backing is
    // not passed on, as it does not change.
    bar->healthBarCanvasGroup = group;
    bar->healthFillImage = fill;
    bar->maskFillImage = mask;
    return root;
}

// Puts together the parts common to all kinds, with the root at the feet and the spine at
// mid-height. It adds no enemy behaviour, and expects the caller to hold a build scope.
Body BuildBody(const std::string& name, Transform* parent, EnemyType type) {
    Body b;
    const std::string kind = ToString(type);
    b.root = GameObject::Create(name, parent);
    b.root->SetLayer(Layer("Enemy"));
    b.root->SetTag("Enemy");
    auto* agent = b.root->AddComponent<engine::NavMeshAgent>();
    // Equals the capsule radius below, 0.36 + 0.04 = 0.4, so the room the agent keeps while
    // walking matches the space its colliders take up.
    agent->SetRadius(0.4f);
    agent->SetHeight(kBodyHeight);
    agent->SetSpeed(3.5f);
    agent->SetAcceleration(20.0f);
    agent->SetAngularSpeed(540.0f);
    auto* capsule = b.root->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(kBodyRadius + 0.04f);
    capsule->SetHeight(kBodyHeight);
    // Lifted by half the height, 0.85, so the capsule runs from the ground at 0 up to 1.7 when the
    // root stands at the feet.
    capsule->SetCenter({0.0f, kBodyHeight * 0.5f, 0.0f});
    // As a trigger this capsule reports overlaps but does not block. The solid shape is on the
    // child made below, with the same dimensions.
    capsule->SetIsTrigger(true);
    auto* body = b.root->AddComponent<engine::Rigidbody>();
    // The agent moves the root, so the rigidbody is kinematic and without gravity; otherwise
    // physics would pull against the navigation.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    // What the player's bullets meet while the enemy lives (they pass through triggers).
    GameObject* hit = GameObject::Create("Hit Collider", b.root->transform());
    hit->SetLayer(Layer("Enemy"));
    b.hitCollider = hit->AddComponent<engine::CapsuleCollider>();
    b.hitCollider->SetRadius(kBodyRadius + 0.04f);
    b.hitCollider->SetHeight(kBodyHeight);
    b.hitCollider->SetCenter({0.0f, kBodyHeight * 0.5f, 0.0f});

    GameObject* vision = GameObject::Create("Vision", b.root->transform());
    // Keeps the vision object out of ordinary raycasts.
    vision->SetLayer(Layer("Ignore Raycast"));
    b.sensor = vision->AddComponent<engine::RangeSensor>();
    b.sensor->SetPulseInterval(kSensorPulse);
    // The sensor takes a bit mask while Layer gives an index, hence the shift: index 6 would
    // become 64. Restricting it to the player's layer keeps other enemies out of the results.
    b.sensor->SetDetectsOnLayers(1u << Layer("Player"));

    b.model = GameObject::Create("Model", b.root->transform());
    b.model->SetLayer(Layer("Enemy"));
    b.animator = b.model->AddComponent<engine::Animator>();
    b.callback = b.model->AddComponent<EnemyAnimationCallback>();
    b.outline = b.model->AddComponent<engine::Outline>();
    b.outline->color = engine::Color(1.0f, 0.85f, 0.25f, 1.0f);
    b.outline->width = 3.0f;

    // The ragdoll bone the whole body hangs from: when the enemy dies it falls over and lies flat.
    GameObject* spine = GameObject::Create("Spine", b.model->transform());
    // The bone has its own layer, apart from the enemy layer used by the hit collider.
    spine->SetLayer(RagdollBehavior::RagdollLayer);
    // The spine sits at the body's centre, so the bone's capsule needs no centre offset of its
    // own.
    spine->transform()->SetLocalPosition({0.0f, kBodyHeight * 0.5f, 0.0f});
    auto* bone = spine->AddComponent<engine::Rigidbody>();
    bone->SetMass(70.0f);
    bone->SetDrag(0.5f);
    bone->SetAngularDrag(2.0f);
    auto* boneShape = spine->AddComponent<engine::CapsuleCollider>();
    // Uses the bare radius of 0.36, so the ragdoll shape stays inside the 0.4 hit collider.
    boneShape->SetRadius(kBodyRadius);
    boneShape->SetHeight(kBodyHeight);
    b.spine = spine->transform();

    GameObject* skin = GameObject::Create("Body", b.spine);
    skin->SetLayer(Layer("Enemy"));
    // Turns the primitive, 1 wide and 2 high, into the body's size: the width becomes 0.72 and the
    // height 2 * 0.85 = 1.7.
    skin->transform()->SetLocalScale({kBodyRadius * 2.0f, kBodyHeight * 0.5f, kBodyRadius * 2.0f});
    b.mesh = skin->AddComponent<engine::SkinnedMeshRenderer>();
    b.mesh->sharedMesh = engine::Mesh::Primitive(engine::PrimitiveType::Capsule);
    b.mesh->sharedMaterial = Look("enemy." + kind);
    // A darker visor shows where the enemy faces from above.
    Shape("Visor", b.spine, engine::PrimitiveType::Cube, {0.0f, 0.55f, kBodyRadius * 0.8f}, {0.42f, 0.12f, 0.16f},
          "enemy.weapon");
    // Both hands on one line along the facing, the left one ahead: two-handed guns aim straight on.
    b.rightHand = Point("RightHand", b.spine, {0.16f, 0.1f, 0.22f})->transform();
    // Differs from the right hand only in z, 0.22 + 0.42 = 0.64, which keeps the line between the
    // hands parallel to the facing.
    b.leftHand = Point("LeftHand", b.spine, {0.16f, 0.1f, 0.22f + kHandSpan})->transform();

    // Hung from the root and not the spine, so the bar does not topple with the body when the
    // enemy falls.
    b.healthBar = BuildHealthBar(b.root->transform())->GetComponent<HealthbarBehaviour>();
    return b;
}

// The animator set-up of a kind (content/data/enemies/animators.json).
std::string AnimatorOf(EnemyType type) {
    // Lists the asset names by hand because some differ from ToString's words. A type left out
    // falls back on ToString, so a new kind can work without an entry if its asset uses that word.
    static const std::map<EnemyType, std::string> names{
        {EnemyType::Pistol, "pistol"},     {EnemyType::BatMelee, "melee"},   {EnemyType::Demo, "demo"},
        {EnemyType::Sniper, "sniper"},     {EnemyType::Rifle, "rifle"},      {EnemyType::Cowboy, "cowboy"},
        {EnemyType::Grenader, "grenader"}, {EnemyType::Shotguner, "shotgun"}};
    auto it = names.find(type);
    return "enemy.animator." + (it == names.end() ? ToString(type) : it->second);
}

// The base fields every kind takes from its body.
void Wire(BaseEnemyBehavior* e, const Body& b, EnemyType type) {
    // The same word picks the normal and the elite skin: the elite material is this name with
    // ".elite" added, so both must exist as assets.
    const std::string kind = ToString(type);
    e->type = type;
    e->animatorRef = b.animator;
    e->healthbarBehaviour = b.healthBar;
    e->enemyAnimationCallback = b.callback;
    e->meshRenderer = b.mesh;
    e->eliteOutline = b.outline;
    e->PlayerDetector = b.sensor;
    e->baseHitCollider = b.hitCollider;
    e->StartClip = {Clip("BaseEnemyBehavior.StartClip_0"), Clip("BaseEnemyBehavior.StartClip_1")};
    // These are separate clones from the one BuildBody put on the renderer, so comparing the
    // pointers would not tell which skin is worn.
    e->SkinMaterial = Look("enemy." + kind);
    e->EliteSkinMaterial = Look("enemy." + kind + ".elite");
    // Pairs the renderer with its normal and elite meshes. The elite's size comes from the mesh
    // alone, so swapping it leaves the colliders and the agent unchanged.
    e->eliteCase.pairs.push_back(
        {b.mesh, engine::Mesh::Primitive(engine::PrimitiveType::Capsule), ScaledCapsule(kEliteScale)});
    e->rightHandBone = b.rightHand;
    e->leftHandBone = b.leftHand;
    // Aims at the body's centre, 0.85 above the feet, instead of at the root on the ground.
    e->HitTarget = b.spine;
    // Comes to 1.7 + 0.55 = 2.25 above the root, clear of the head.
    e->healthbarOffset = {0.0f, kBodyHeight + 0.55f, 0.0f};
    // Checked at each build and not at registration, so the body template may be registered after
    // these as long as it is there before the first enemy is made. Without it the name stays
    // empty.
    e->TrophyPrefab = engine::Templates::Has(kEnemyBodyTemplate) ? kEnemyBodyTemplate : "";
    // Without a controller the animator is left unset and the build goes on, so the log entry is
    // what points to the missing asset.
    if (auto* controller = engine::AssetDatabase::TryGet<engine::AnimatorController>(AnimatorOf(type)))
        b.animator->SetController(controller);
    else
        engine::Log::Error("[Enemy Templates] There is no animator " + AnimatorOf(type));
}

// A gun model held on a rig, gripped at its back. A one-handed gun turns with the hand, so its muzzle
// lies ahead on +z; a two-handed one looks from the front hand to the back one, so it is built along -z.
struct Gun {
    // What a setup lambda needs from HoldGun: the rig for the enemy's weapon list and the muzzle
    // for shots and flashes.
    WeaponRigBehavior* rig = nullptr;
    Transform* muzzle = nullptr;
};

// Makes the gun under the spine with its origin at the grip, so the rig can place the whole weapon
// by that one point. The size's z is the length of the weapon.
Gun HoldGun(const Body& b, const char* name, Vector3 size, WeaponRigType rigType,
            const char* material = "enemy.weapon") {
    GameObject* go = GameObject::Create(name, b.spine);
    go->SetLayer(Layer("Enemy"));
    const float ahead = rigType == WeaponRigType::OneHanded ? 1.0f : -1.0f;
    // Leaves 0.1 of the model behind the grip. A pistol 0.32 long is centred at 0.06 and spans
    // -0.10 to 0.22; a two-handed rifle 0.9 long is centred at -0.35 and spans 0.10 to -0.80.
    Shape("Mesh", go->transform(), engine::PrimitiveType::Cube, {0.0f, 0.0f, ahead * (size.z * 0.5f - 0.1f)}, size,
          material);
    Gun gun;
    gun.rig = go->AddComponent<WeaponRigBehavior>();
    gun.rig->rigType = rigType;
    // Right is the default for all weapons; a left-handed one is changed by its builder after this
    // returns.
    gun.rig->primaryHandType = PrimaryHandType::Right;
    gun.rig->primaryHandAnchor = Point("Grip", go->transform(), {0.0f, 0.0f, 0.0f})->transform();
    // One hand span from the grip, on the same side as the barrel, to match the distance between
    // the body's two hands.
    gun.rig->offHandAnchor = Point("Fore", go->transform(), {0.0f, 0.0f, ahead * kHandSpan})->transform();
    gun.rig->stickToPrimaryHand = true;
    // Lies 0.05 past the end of the model, so shots and flashes start clear of it: 0.27 for the
    // pistol whose mesh ends at 0.22.
    gun.muzzle = Point("Muzzle", go->transform(), {0.0f, 0.0f, ahead * (size.z - 0.05f)})->transform();
    return gun;
}

template <class Kind, class Machine>
GameObject* Build(Transform* parent, EnemyType type, const std::function<void(Kind*, const Body&)>& setup) {
    // Must come before the first object is made and last until the return, since it holds back
    // waking while the fields are still being filled.
    engine::BuildScope scope;
    Body b = BuildBody(EnemyTemplateName(type), parent, type);
    Kind* e = b.root->AddComponent<Kind>();
    // Runs before the setup, so a kind can replace a shared field with its own value.
    Wire(e, b, type);
    setup(e, b);
    // Added after the behaviour is on the root and fully set up, as the machine drives that
    // behaviour.
    b.root->AddComponent<Machine>();
    return b.root;
}

const engine::Color kFlash(1.0f, 0.85f, 0.35f, 1.0f);

GameObject* BuildPistol(Transform* parent) {
    return Build<RangeEnemyBehaviour, RangeStateMachine>(
        parent, EnemyType::Pistol, [](RangeEnemyBehaviour* e, const Body& b) {
            Gun gun = HoldGun(b, "Pistol", {0.1f, 0.14f, 0.32f}, WeaponRigType::OneHanded);
            e->weapons.emplace_back(gun.rig);
            e->shootPointTransform = gun.muzzle;
            // No offset from the muzzle, so the sparks appear where the bullet starts.
            e->gunFireParticle = Muzzle(gun.muzzle, {}, kFlash);
            e->bulletPrefab = kEnemyBulletTemplate;
            e->bulletSpeed = 16.0f;
            e->bulletClip = Clip("RangeEnemyBehaviour.bulletClip");
        });
}

// Fires the same bullet template as the pistol and uses the same clip, but at 22 instead of 16, so
// a change to that template affects both kinds.
GameObject* BuildRifle(Transform* parent) {
    return Build<RifleEnemyBehavior, RifleStateMachine>(
        parent, EnemyType::Rifle, [](RifleEnemyBehavior* e, const Body& b) {
            Gun gun = HoldGun(b, "Rifle", {0.1f, 0.14f, 0.9f}, WeaponRigType::TwoHanded);
            e->weapons.emplace_back(gun.rig);
            e->shootPointTransform = gun.muzzle;
            e->gunFireParticle = Muzzle(gun.muzzle, {}, kFlash);
            e->bulletPrefab = kEnemyBulletTemplate;
            e->bulletSpeed = 22.0f;
            e->bulletClip = Clip("RangeEnemyBehaviour.bulletClip");
        });
}

GameObject* BuildCowboy(Transform* parent) {
    return Build<CowboyEnemyBehavior, CowboyStateMachine>(
        parent, EnemyType::Cowboy, [](CowboyEnemyBehavior* e, const Body& b) {
            Gun right = HoldGun(b, "Right Revolver", {0.09f, 0.13f, 0.34f}, WeaponRigType::OneHanded);
            Gun left = HoldGun(b, "Left Revolver", {0.09f, 0.13f, 0.34f}, WeaponRigType::OneHanded);
            // HoldGun gave both revolvers to the right hand. Without this line the two would sit
            // in the same one.
            left.rig->primaryHandType = PrimaryHandType::Left;
            // Right first, then left. Each gun also has its own shoot point and flash, so the
            // sides have to stay matched in the lines below.
            e->weapons = {right.rig, left.rig};
            e->rightShootPoint = right.muzzle;
            e->leftShootPoint = left.muzzle;
            e->rightGunFireParticle = Muzzle(right.muzzle, {}, kFlash);
            e->leftGunFireParticle = Muzzle(left.muzzle, {}, kFlash);
            e->bulletPrefab = kEnemyBulletTemplate;
            e->bulletSpeed = 18.0f;
            e->bulletClip = Clip("CowboyEnemyBehavior.bulletClip");
        });
}

GameObject* BuildSniper(Transform* parent) {
    return Build<SniperEnemyBehavior, SniperStateMachine>(
        parent, EnemyType::Sniper, [](SniperEnemyBehavior* e, const Body& b) {
            Gun gun = HoldGun(b, "Sniper Rifle", {0.09f, 0.12f, 1.2f}, WeaponRigType::TwoHanded);
            e->weapons.emplace_back(gun.rig);
            e->weaponExit = gun.muzzle;
            e->gunFireParticle = Muzzle(gun.muzzle, {}, kFlash);
            // Attached to the root, not the rifle, so it does not inherit the gun's turning. The
            // cube is 1 long in z, which makes its z scale equal to the beam's length.
            GameObject* laser = Shape("Laser", b.root->transform(), engine::PrimitiveType::Cube, {},
                                      {0.05f, 0.05f, 1.0f}, "enemy.laser");
            e->laserTransform = laser->transform();
            e->laserRenderer = laser->GetComponent<engine::MeshRenderer>();
            e->alertColor = engine::Color(1.0f, 0.85f, 0.1f, 1.0f);
            e->redColor = engine::Color(1.0f, 0.1f, 0.1f, 1.0f);
            e->bulletPrefab = kEnemySniperBulletTemplate;
            e->bulletSpeed = 45.0f;
            // The yellow and red phases add up to 1.1 + 0.45 = 1.55, which is the warning the
            // player gets before a shot if both run in full.
            e->yellowAimingDuration = 1.1f;
            e->redAimingDuration = 0.45f;
            e->isRedStatic = true;
            e->bulletClip = Clip("SniperEnemyBehavior.bulletClip");
        });
}

GameObject* BuildShotgunner(Transform* parent) {
    return Build<ShotgunerEnemyBehavior, ShotgunnerStateMachine>(
        parent, EnemyType::Shotguner, [](ShotgunerEnemyBehavior* e, const Body& b) {
            Gun gun = HoldGun(b, "Shotgun", {0.12f, 0.15f, 0.75f}, WeaponRigType::TwoHanded);
            e->weapons.emplace_back(gun.rig);
            e->shootPoint = gun.muzzle;
            e->shootParticle = Muzzle(gun.muzzle, {}, kFlash);
            e->reloadParticle = Muzzle(gun.muzzle, {0.0f, 0.0f, -0.4f}, engine::Color(0.8f, 0.8f, 0.8f, 1.0f));
            // Uses the smaller pellet, 0.11 across against 0.16 for the common bullet.
            e->bulletPrefab = kEnemyPelletTemplate;
            e->bulletSpeed = 15.0f;
            e->spreadAngle = 36.0f;
            e->bulletsCount = {3, 5};
            e->bulletClip = Clip("ShotgunerEnemyBehavior.bulletClip");
        });
}

GameObject* BuildGrenader(Transform* parent) {
    return Build<GrenaderEnemyBehavior, GrenaderStateMachine>(
        parent, EnemyType::Grenader, [](GrenaderEnemyBehavior* e, const Body& b) {
            // Only a model in the hand, with no collider or grenade behaviour. The thrown grenade
            // is a separate object made from one of the two templates below.
            GameObject* held =
                Shape("Held Grenade", b.rightHand, engine::PrimitiveType::Sphere, {}, Vector3(0.22f), "enemy.grenade");
            e->grenadeObject = held;
            e->grenadeStartPosition = b.rightHand;
            e->grenadePrefab = kEnemyGrenadeTemplate;
            e->eliteGrenadePrefab = kEnemyEliteGrenadeTemplate;
        });
}

GameObject* BuildDemo(Transform* parent) {
    return Build<DemoEnemyBehavior, DemoStateMachine>(parent, EnemyType::Demo, [](DemoEnemyBehavior* e, const Body& b) {
        // Sits on the back: its centre is at z = -0.48 and it is 0.25 deep, so the front face at
        // -0.355 just touches the body's 0.36 radius.
        GameObject* bomb = Shape("Bomb", b.spine, engine::PrimitiveType::Cube, {0.0f, 0.15f, -kBodyRadius - 0.12f},
                                 {0.45f, 0.55f, 0.25f}, "enemy.bomb");
        // A child of the bomb, so these numbers are multiplied by the bomb's scale: the height
        // 0.55 * 0.55 = 0.30 puts it just above the top face, which is at 0.275.
        GameObject* fuse = Shape("Fuse", bomb->transform(), engine::PrimitiveType::Sphere, {0.0f, 0.55f, 0.0f},
                                 Vector3(0.35f), "enemy.fuse");
        // The ground ring the blast will fill: the cylinder primitive is 1 across. The fuse scales the ring's
        // holder evenly on all three axes, so the disc under it is made thin enough to stay flat.
        GameObject* circle = Point("Explosion Circle", b.root->transform(), {0.0f, 0.03f, 0.0f});
        // Point sets no layer, so it is given here, before the disc copies it from the holder.
        circle->SetLayer(b.root->layer());
        // At the blast radius of 3.2 the ring is 6.4 across, and the holder's even scaling brings
        // the disc's y scale to only 0.002 * 6.4 = 0.0128.
        Shape("Disc", circle->transform(), engine::PrimitiveType::Cylinder, {}, {1.0f, 0.002f, 1.0f}, "enemy.blast");
        e->bombBone = b.spine;
        e->bombObj = bomb;
        e->fuseObj = fuse;
        e->explosionCircle = circle->transform();
        e->explosionRadius = 3.2f;
    });
}

GameObject* BuildMelee(Transform* parent) {
    return Build<MeleeEnemyBehaviour, MeleeStateMachine>(
        parent, EnemyType::BatMelee, [](MeleeEnemyBehaviour* e, const Body& b) {
            // The bat is held like a one-handed gun, so its "muzzle" is the tip, 0.85 - 0.05 =
            // 0.80 from the grip, and the hit effect appears there.
            Gun bat = HoldGun(b, "Bat", {0.09f, 0.09f, 0.85f}, WeaponRigType::OneHanded, "enemy.bat");
            e->weapons.emplace_back(bat.rig);
            e->hitParticlePosition = bat.muzzle;
            e->hitRadius = 2.0f;
            e->slowDownDuration = {0.5f, 0.9f};
            e->slowDownSpeedMult = 0.45f;
        });
}

// A bright red dot with a short trail.
template <class Bullet = EnemyBulletBehavior>
void RegisterBullet(const char* name, float size, float trail) {
    // The lambda keeps the name as a pointer and does not copy the text, so pass a literal or a
    // constant that outlives the registration.
    engine::Templates::Register(name, [name, size, trail](Transform* parent) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetLayer(Layer("Bullet"));
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        // The size is a diameter, as the dot's scale is, so a bullet of 0.16 gets a radius of 0.08
        // and the collider fits what is seen.
        sphere->SetRadius(size * 0.5f);
        sphere->SetIsTrigger(true);
        Shape("Dot", go->transform(), engine::PrimitiveType::Sphere, {}, Vector3(size), "enemy.bullet");
        auto* t = go->AddComponent<engine::TrailRenderer>();
        t->time = trail;
        t->startWidth = size * 0.8f;
        t->startColor = engine::Color(1.0f, 0.3f, 0.2f, 0.9f);
        // The same colour with no opacity, so the tail fades out without changing hue.
        t->endColor = engine::Color(1.0f, 0.3f, 0.2f, 0.0f);
        // Goes on last, when the collider and trail are already there, because this builder holds
        // no build scope.
        go->AddComponent<Bullet>();
        return go;
    });
}

void RegisterGrenade(const char* name, const char* material) {
    engine::Templates::Register(name, [name, material](Transform* parent) {
        // The grenade's fields are set after its component is added, so waking has to wait until
        // they are filled.
        engine::BuildScope scope;
        GameObject* go = GameObject::Create(name, parent);
        go->SetLayer(Layer("Bullet"));
        // Solid, unlike the bullets, and half the shell's 0.26, so the grenade can rest against
        // the ground where it appears to touch.
        go->AddComponent<engine::SphereCollider>()->SetRadius(0.13f);
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetMass(0.5f);
        body->SetDrag(1.0f);
        body->SetAngularDrag(1.0f);
        Shape("Shell", go->transform(), engine::PrimitiveType::Sphere, {}, Vector3(0.26f), material);
        // Starts at scale zero, so the warning sphere is unseen until it is enlarged.
        GameObject* warning = Shape("Warning", go->transform(), engine::PrimitiveType::Sphere, {}, Vector3(0.0f),
                                    "enemy.grenade.warning");
        auto* grenade = go->AddComponent<GrenadeBehavior>();
        grenade->angle = 50.0f;
        grenade->gravity = 14.0f;
        grenade->angularVelocityDuo = {Vector3(-360.0f), Vector3(360.0f)};
        grenade->sphereRenderer = warning->GetComponent<engine::MeshRenderer>();
        // Wrapped in a string to compare the text and not the addresses. Only the elite name gets
        // 3.4; any other grenade registered here gets 2.6.
        grenade->explosionRadius = std::string(name) == kEnemyEliteGrenadeTemplate ? 3.4f : 2.6f;
        grenade->startColor = engine::Color(1.0f, 0.9f, 0.2f, 0.15f);
        // More opaque than the start colour, 0.45 against 0.15, so the warning grows stronger as
        // it turns from yellow to red.
        grenade->endColor = engine::Color(1.0f, 0.15f, 0.1f, 0.45f);
        grenade->easing = Corvane::Ease::Type::QuadIn;
        return go;
    });
}

}  // namespace

// The one place where the name is formed. Registration and Build both use it, so a built enemy
// carries the name of its template.
std::string EnemyTemplateName(EnemyType type) { return "Enemy " + ToString(type); }

void RegisterEnemyAssetTypes() { engine::RegisterAnimationAssetTypes(); }

void RegisterEnemyTemplates() {
    engine::Templates::Register(EnemyTemplateName(EnemyType::Pistol), BuildPistol);
    engine::Templates::Register(EnemyTemplateName(EnemyType::BatMelee), BuildMelee);
    engine::Templates::Register(EnemyTemplateName(EnemyType::Demo), BuildDemo);
    engine::Templates::Register(EnemyTemplateName(EnemyType::Sniper), BuildSniper);
    engine::Templates::Register(EnemyTemplateName(EnemyType::Rifle), BuildRifle);
    engine::Templates::Register(EnemyTemplateName(EnemyType::Cowboy), BuildCowboy);
    engine::Templates::Register(EnemyTemplateName(EnemyType::Grenader), BuildGrenader);
    engine::Templates::Register(EnemyTemplateName(EnemyType::Shotguner), BuildShotgunner);
    engine::Templates::Register(kEnemyHealthBarTemplate, BuildHealthBar);
    // The arguments are the diameter and the trail's time. A trail's length is its time multiplied
    // by the speed: 0.12 at the pistol's 16 is about 1.9, while the sniper's 0.25 at 45 is about
    // 11.
    RegisterBullet(kEnemyBulletTemplate, 0.16f, 0.12f);
    RegisterBullet(kEnemyPelletTemplate, 0.11f, 0.08f);
    RegisterBullet(kEnemySniperBulletTemplate, 0.14f, 0.25f);
    RegisterGrenade(kEnemyGrenadeTemplate, "enemy.grenade");
    RegisterGrenade(kEnemyEliteGrenadeTemplate, "enemy.grenade.elite");
}

}  // namespace content
