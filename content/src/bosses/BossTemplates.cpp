// The two bosses as primitives: a capsule body twice a regular enemy's size tinted by kind, a visor
// that shows the facing, the bomber's bomb sack and the sniper's long rifle with its laser segments.
#include <functional>

#include "bosses/BossContent.hpp"
#include "enemies/EnemyTemplates.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/fx/TrailRenderer.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/RangeSensor.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "raid/characters/HealthbarBehaviour.hpp"
#include "raid/enemy/BossBombBehaviour.hpp"
#include "raid/enemy/BossBomberBehaviour.hpp"
#include "raid/enemy/BossSniperBehavior.hpp"
#include "raid/enemy/BossSniperBulletBehavior.hpp"
#include "raid/enemy/EnemyAnimationCallback.hpp"
#include "raid/states/BossSniperStateMachine.hpp"
#include "raid/states/BossStateMachine.hpp"
#include "raids/RaidLook.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The agent, the colliders, the body mesh and the health bar's offset all derive from this, but
// the points and gear on the spine are fixed numbers and must be moved by hand if it changes.
constexpr float kHeight = 3.4f;  // twice a regular enemy
constexpr float kRadius = 0.72f;
constexpr int kCube = int(engine::PrimitiveType::Cube);
constexpr int kSphere = int(engine::PrimitiveType::Sphere);

// Answers a layer's index, not a mask. Where a mask is wanted, the callers shift 1 by it.
int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

// The position is local to the parent. Under the spine, y counts from the middle of the body, so 0
// there is 1.7 above the ground.
GameObject* Point(const char* name, Transform* parent, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    return go;
}

// The centre is raised by half the height, 1.7, so the capsule stands on its object's origin
// instead of being sunk halfway into the ground.
engine::CapsuleCollider* Capsule(GameObject* go, bool trigger) {
    auto* c = go->AddComponent<engine::CapsuleCollider>();
    c->SetRadius(kRadius);
    c->SetHeight(kHeight);
    c->SetCenter({0.0f, kHeight * 0.5f, 0.0f});
    c->SetIsTrigger(trigger);
    return c;
}

// What both bosses share: agent, colliders, vision, the animated model over one ragdoll bone, the
// visible parts under "Graphics", the health bar, and the base fields wired to them.
struct BossBody {
    GameObject* root = nullptr;
    // The single ragdoll bone, at mid-body. Gear and points that must move with the body hang from
    // it.
    Transform* spine = nullptr;
    // Parent of the body mesh, the visor and the gear each builder adds. It sits at the spine's
    // origin, so offsets under either one read the same.
    Transform* graphics = nullptr;
};

// Fills in the base fields of a behaviour the caller has already added to the root, then returns
// the transforms that the caller's own parts attach to. A missing animator is logged, while a
// missing material or health bar is passed over; in each case the boss is still built.
BossBody BuildBody(BaseEnemyBehavior* e, GameObject* root, EnemyType type, const char* animator) {
    BossBody b;
    b.root = root;
    const std::string kind = ToString(type);
    root->SetLayer(Layer("Enemy"));
    root->SetTag("Enemy");
    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    // Slightly wider than the body's 0.72, so paths keep the capsule about 0.08 clear of walls.
    agent->SetRadius(0.8f);
    agent->SetHeight(kHeight);
    agent->SetSpeed(2.4f);
    agent->SetAcceleration(16.0f);
    agent->SetAngularSpeed(360.0f);
    // The root's capsule is a trigger and the one on the "Hit Collider" child is solid. They have
    // the same shape but different jobs, and only the solid one is handed to the behaviour as its
    // hit collider.
    Capsule(root, true);
    auto* body = root->AddComponent<engine::Rigidbody>();
    // The agent moves the root, so the rigidbody is kinematic and takes no gravity; a simulated
    // body would pull against the agent.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    GameObject* hit = GameObject::Create("Hit Collider", root->transform());
    hit->SetLayer(Layer("Enemy"));
    e->baseHitCollider = Capsule(hit, false);

    GameObject* vision = GameObject::Create("Vision", root->transform());
    vision->SetLayer(Layer("Ignore Raycast"));
    auto* sensor = vision->AddComponent<engine::RangeSensor>();
    sensor->SetPulseInterval(0.15f);
    // The sensor takes a mask, so the layer index is shifted: index 8, for example, would become
    // 256. Passing the bare index would select other layers.
    sensor->SetDetectsOnLayers(1u << Layer("Player"));
    e->PlayerDetector = sensor;

    GameObject* model = GameObject::Create("Model", root->transform());
    model->SetLayer(Layer("Enemy"));
    auto* anim = model->AddComponent<engine::Animator>();
    if (auto* controller = engine::AssetDatabase::TryGet<engine::AnimatorController>(animator))
        anim->SetController(controller);
    else
        engine::Log::Error(std::string("[Boss Templates] There is no animator ") + animator);
    e->animatorRef = anim;
    e->enemyAnimationCallback = model->AddComponent<EnemyAnimationCallback>();

    GameObject* spine = GameObject::Create("Spine", model->transform());
    // The bone has its own layer, the one the ragdoll code names, and not the "Enemy" layer used
    // for the hit colliders.
    spine->SetLayer(RagdollBehavior::RagdollLayer);
    spine->transform()->SetLocalPosition({0.0f, kHeight * 0.5f, 0.0f});
    auto* bone = spine->AddComponent<engine::Rigidbody>();
    bone->SetMass(200.0f);
    bone->SetDrag(0.5f);
    bone->SetAngularDrag(2.0f);
    // No centre is set here, unlike in Capsule: the bone already sits at half height, so a capsule
    // centred on it spans the same 0 to 3.4 as the others. Raising it as well would lift it off
    // the body.
    auto* boneShape = spine->AddComponent<engine::CapsuleCollider>();
    boneShape->SetRadius(kRadius);
    boneShape->SetHeight(kHeight);
    b.spine = spine->transform();

    // Hung from the bone and not from the model, so the visible parts follow wherever the ragdoll
    // carries the spine.
    GameObject* graphics = GameObject::Create("Graphics", b.spine);
    b.graphics = graphics->transform();
    GameObject* skin = GameObject::Create("Body", b.graphics);
    skin->SetLayer(Layer("Enemy"));
    // A capsule primitive is 0.5 in radius and 2 tall, so 1.44 across gives the radius of 0.72 and
    // 1.7 upwards gives the height of 3.4.
    skin->transform()->SetLocalScale({kRadius * 2.0f, kHeight * 0.5f, kRadius * 2.0f});
    auto* mesh = skin->AddComponent<engine::SkinnedMeshRenderer>();
    mesh->sharedMesh = engine::Mesh::Primitive(engine::PrimitiveType::Capsule);
    // The clone gives each boss its own material, so a colour change on one doesn't reach the
    // shared asset or another boss.
    if (engine::Material* m = engine::AssetDatabase::TryGet<engine::Material>("boss." + kind)) mesh->sharedMaterial = m->Clone();
    e->meshRenderer = mesh;
    RaidLook::Shape("Visor", b.graphics, kCube, {0.0f, 1.05f, kRadius * 0.8f}, {0.9f, 0.22f, 0.3f}, "boss.gear");

    // The bar is parented to the root, not the spine, so it doesn't tumble with the ragdoll bone.
    if (const engine::ObjectTemplate* bar = engine::Templates::Find(kEnemyHealthBarTemplate))
        e->healthbarBehaviour = engine::Instantiate(*bar, root->transform())->GetComponent<HealthbarBehaviour>();
    // Measured from the feet: 3.4 plus 0.7 puts the bar at 4.1, clear of the head.
    e->healthbarOffset = {0.0f, kHeight + 0.7f, 0.0f};
    // The target is the spine, at mid-body; the root's origin would send shots to the feet.
    e->HitTarget = b.spine;
    e->type = type;
    e->tier = EnemyTier::Boss;
    e->StartClip = {engine::ClipLibrary::Get("BaseEnemyBehavior.StartClip_0"),
                    engine::ClipLibrary::Get("BaseEnemyBehavior.StartClip_1")};
    e->TrophyPrefab = engine::Templates::Has(kEnemyBodyTemplate) ? kEnemyBodyTemplate : "";
    return b;
}

// Makes a point under the parent and puts the burst on it, returning the particle system so that
// the behaviour can hold on to it.
engine::ParticleSystem* Flash(Transform* parent, Vector3 at, engine::Color color) {
    GameObject* go = Point("Flash", parent, at);
    return AddBurst(go, {"Flash", 10, 0.15f, 3.0f, 0.2f, 0.0f, 0.05f, color});
}

// The behaviour goes on before BuildBody, which writes into it; the bomber's own parts come after,
// since they need the spine and graphics that BuildBody returns. The build scope is opened before
// the first object and lasts until the return, so it covers all of the wiring.
GameObject* BuildBomber(Transform* parent) {
    engine::BuildScope scope;
    GameObject* root = GameObject::Create("Enemy BossBomber", parent);
    auto* e = root->AddComponent<BossBomberBehaviour>();
    BossBody b = BuildBody(e, root, EnemyType::BossBomber, "boss.animator.bomber");
    // The bomb sack on its back and two bombs at the belt.
    RaidLook::Shape("Sack", b.graphics, kSphere, {0.0f, 0.5f, -kRadius - 0.2f}, {1.0f, 1.1f, 0.7f}, "boss.BossBomber.dark");
    // One bomb on each side of the centre line. At 0.85 of the radius forward, about 0.61, they
    // sit partly sunk into the body's front.
    for (float x : {-0.45f, 0.45f})
        RaidLook::Shape("Belt Bomb", b.graphics, kSphere, {x, -0.2f, kRadius * 0.85f}, Vector3(0.32f), "boss.bomb");
    // Holds the "Graphics" object alone. The body, visor, sack and belt bombs are its children and
    // go with it, but the held bomb is not among them.
    e->graphicsObject = {b.graphics->gameObject()};
    GameObject* holder = Point("Weapon Holder", b.spine, {0.6f, 0.4f, 0.3f});
    // The bomb hangs from the root, not from its holder on the spine. The behaviour receives both
    // transforms, so the bomb's place isn't tied to the hand by parenting.
    GameObject* weapon = RaidLook::Shape("Held Bomb", root->transform(), kSphere, {}, Vector3(0.45f), "boss.bomb");
    RaidLook::Shape("Fuse", weapon->transform(), kSphere, {0.0f, 0.55f, 0.0f}, Vector3(0.35f), "boss.bomb.fuse");
    e->weaponHolderTransform = holder->transform();
    e->weaponTransform = weapon->transform();
    // 1.4 above the spine's 1.7 puts the release point 3.1 above the ground, near the top of the
    // head.
    GameObject* shoot = Point("Shoot Point", b.spine, {0.6f, 1.4f, 0.4f});
    e->shootPointTransform = shoot->transform();
    e->shootParticleSystem = Flash(shoot->transform(), {}, engine::Color(1.0f, 0.6f, 0.2f, 1.0f));
    // The feet and back points hang from the root, so their heights count from the ground, and
    // they keep their places when the spine moves.
    e->leftFootTransform = Point("Left Foot", root->transform(), {-0.4f, 0.05f, 0.2f})->transform();
    e->rightFootTransform = Point("Right Foot", root->transform(), {0.4f, 0.05f, 0.2f})->transform();
    e->backTransform = Point("Back", root->transform(), {0.0f, 0.3f, -1.6f})->transform();
    // A second solid capsule with the same shape as the hit collider, on its own object so that
    // the behaviour can address the two separately.
    GameObject* solid = GameObject::Create("Boss Collider", root->transform());
    solid->SetLayer(Layer("Enemy"));
    e->bossCollider = Capsule(solid, false);

    e->bulletPrefab = kBossBombTemplate;
    e->shotsPerAttempt = 3;
    // The band of 4 to 12 starts beyond the kick's reach of 2.6, which leaves a gap between the
    // two distances.
    e->attackDistanceMin = 4.0f;
    e->attackDistanceMax = 12.0f;
    e->kickDistance = 2.6f;
    e->hitCooldown = 2.2f;
    // The bomb rises to about twice the throw's height before it drops: the eased value goes below 0
    // (away from the landing point, that is up) and comes back to 1.
    e->yBombMovementCurve = engine::AnimationCurve(
        {engine::Keyframe{0.0f, 0.0f, -4.5f, -4.5f}, engine::Keyframe{0.4f, -0.9f, 0.0f, 0.0f},
         engine::Keyframe{1.0f, 1.0f, 5.5f, 5.5f}});
    e->bombExplosionDuration = 1.3f;
    // Must equal shapeRadius in BuildBombRadius, which marks this ground for the player. If only
    // one changes, the warning no longer shows the true blast.
    e->bombExplosionRadius = 2.6f;
    e->bombShakeDistance = 9.0f;
    // Added last, once the behaviour's fields are set. Unlike the sniper's, this state machine
    // keeps its default start state.
    root->AddComponent<BossStateMachine>();
    return root;
}

GameObject* BuildSniper(Transform* parent) {
    engine::BuildScope scope;
    GameObject* root = GameObject::Create("Enemy BossSniper", parent);
    auto* e = root->AddComponent<BossSniperBehavior>();
    BossBody b = BuildBody(e, root, EnemyType::BossSniper, "boss.animator.sniper");
    RaidLook::Shape("Hood", b.graphics, kSphere, {0.0f, 1.35f, -0.1f}, {1.2f, 0.7f, 1.2f}, "boss.BossSniper.dark");
    // The laser and the shot leave the muzzle level along the boss's facing: held at the hip, close to
    // the centre line, so they run through a player of ordinary height that the boss faces.
    RaidLook::Shape("Rifle", b.spine, kCube, {0.3f, -0.55f, 1.0f}, {0.18f, 0.22f, 2.2f}, "boss.gear");
    // The rifle is 2.2 long around z 1.0, so it ends at 2.1, and the muzzle sits 0.05 past that.
    // At 0.55 below the spine it is 1.15 above the ground.
    GameObject* muzzle = Point("Muzzle", b.spine, {0.3f, -0.55f, 2.15f});
    e->shootingPoint = muzzle->transform();
    e->gunFireParticle = Flash(muzzle->transform(), {}, engine::Color(1.0f, 0.35f, 0.3f, 1.0f));
    // The segments hang from the root and start at its origin as plain small cubes. The behaviour
    // gets their renderers in index order, so the list order matches the names.
    for (int i = 0; i < 4; ++i) {
        GameObject* segment = RaidLook::Shape("Laser " + std::to_string(i), root->transform(), kCube, {}, Vector3(0.06f),
                                              "boss.laser");
        e->laserRenderers.emplace_back(segment->GetComponent<engine::MeshRenderer>());
    }
    GameObject* aura = RaidLook::Disc("Aura", root->transform(), 0.04f, 1.6f, "boss.aura");
    e->auraParticle = aura;
    e->bulletPrefab = kBossSniperBulletTemplate;
    e->bulletSpeed = 32.0f;
    // A mask of two layers joined by OR, so walls count as well as the player. The sensor's mask
    // in BuildBody has the player's layer only.
    e->collisionLayer = (1u << Layer("Obstacle")) | (1u << Layer("Player"));
    // The yellow and red stages together make 1.9, which is the warning a player gets; shortening
    // either one makes the shot harder to dodge.
    e->yellowAimingDuration = 1.4f;
    e->redAimingDuration = 0.5f;
    e->canAimDuringRedLaserStage = false;
    e->laserThickness = 0.07f;
    e->yellowLaserColor = engine::Color(1.0f, 0.85f, 0.1f, 1.0f);
    e->redLaserColor = engine::Color(1.0f, 0.12f, 0.1f, 1.0f);
    // The start state is set straight after the component is added, still within the build scope.
    root->AddComponent<BossSniperStateMachine>()->startState = BossSniperStates::ChangingPosition;
    return root;
}

GameObject* BuildBomb(Transform* parent) {
    engine::BuildScope scope;
    GameObject* go = GameObject::Create(kBossBombTemplate, parent);
    RaidLook::Shape("Shell", go->transform(), kSphere, {}, Vector3(0.55f), "boss.bomb");
    // The shell's radius is 0.275 and the fuse's 0.09. At 0.3 up the fuse spans 0.21 to 0.39, so
    // it is sunk into the shell and still shows on top.
    RaidLook::Shape("Fuse", go->transform(), kSphere, {0.0f, 0.3f, 0.0f}, Vector3(0.18f), "boss.bomb.fuse");
    go->AddComponent<BossBombBehaviour>();
    return go;
}

GameObject* BuildSniperBullet(Transform* parent) {
    engine::BuildScope scope;
    GameObject* go = GameObject::Create(kBossSniperBulletTemplate, parent);
    go->SetLayer(Layer("Bullet"));
    auto* sphere = go->AddComponent<engine::SphereCollider>();
    // Half the dot's 0.24 diameter, so what touches the player is exactly what is seen. Change
    // both together.
    sphere->SetRadius(0.12f);
    sphere->SetIsTrigger(true);
    RaidLook::Shape("Dot", go->transform(), kSphere, {}, Vector3(0.24f), "boss.laser");
    auto* trail = go->AddComponent<engine::TrailRenderer>();
    // At the sniper's bullet speed of 32, 0.3 seconds of trail stretches about 9.6 behind the
    // bullet.
    trail->time = 0.3f;
    trail->startWidth = 0.2f;
    trail->startColor = engine::Color(1.0f, 0.2f, 0.15f, 0.9f);
    // The same red with no alpha, so the tail fades out without shifting in hue.
    trail->endColor = engine::Color(1.0f, 0.2f, 0.15f, 0.0f);
    go->AddComponent<BossSniperBulletBehavior>();
    return go;
}

// Dust of the steps and falls, the kick's sparks, the bombs' impact, blast and warning ring.
const Burst kBossBursts[] = {
    {"Boss Step", 5, 0.35f, 1.2f, 0.22f, 0.2f, 0.2f, {0.55f, 0.5f, 0.45f, 0.8f}},
    {"Boss Death Fall", 30, 0.8f, 3.0f, 0.45f, 0.3f, 1.2f, {0.5f, 0.46f, 0.42f, 0.85f}},
    {"Boss Enter Fall", 40, 0.9f, 5.0f, 0.5f, 0.2f, 1.0f, {0.6f, 0.55f, 0.48f, 0.9f}},
    {"Boss Kick", 12, 0.3f, 4.0f, 0.2f, 0.5f, 0.2f, {1.0f, 0.8f, 0.4f, 1.0f}},
    {"Boss Bomb Hit", 8, 0.3f, 2.0f, 0.2f, 0.5f, 0.1f, {0.5f, 0.45f, 0.4f, 0.8f}},
    {"Boss Bomb Explosion", 50, 0.7f, 6.5f, 0.55f, -0.2f, 0.7f, {1.0f, 0.5f, 0.12f, 1.0f}},
};

// The ground the bomb will blast, dotted red until the bomb goes off.
GameObject* BuildBombRadius(Transform* parent) {
    GameObject* go = GameObject::Create("Boss Bomb Radius", parent);
    auto* p = go->AddComponent<engine::ParticleSystem>();
    // The ring waits to be played, since it marks a particular bomb's landing place.
    p->playOnAwake = false;
    p->looping = true;
    p->duration = 1.0f;
    p->rateOverTime = 90.0f;
    p->startLifetime = 0.35f;
    // Dots without speed stay where they appear, so the edge of the marked ground doesn't blur
    // outwards.
    p->startSpeed = 0.0f;
    p->startSize = 0.3f;
    p->shapeRadius = 2.6f;
    p->startColor = engine::Color(1.0f, 0.15f, 0.1f, 0.75f);
    // 90 a second living 0.35 seconds keeps about 32 alive, so the cap of 60 isn't reached.
    // Raising the rate beyond about 170 would run into it.
    p->maxParticles = 60;
    return go;
}

}  // namespace

void RegisterBossContent() {
    RegisterBossTemplates();
    RegisterDropTemplates();
    RegisterChestTemplates();
}

void RegisterBossTemplates() {
    // Bosses are named through the enemies' own naming function. The projectiles use the constants
    // that the boss builders store as bulletPrefab, so the stored name and the registered one
    // can't drift apart.
    engine::Templates::Register(EnemyTemplateName(EnemyType::BossBomber), BuildBomber);
    engine::Templates::Register(EnemyTemplateName(EnemyType::BossSniper), BuildSniper);
    engine::Templates::Register(kBossBombTemplate, BuildBomb);
    engine::Templates::Register(kBossSniperBulletTemplate, BuildSniperBullet);
}

std::vector<std::shared_ptr<Corvane::Particle>> BossParticles() {
    std::vector<std::shared_ptr<Corvane::Particle>> out;
    // A new row in kBossBursts becomes an effect under its own name with no change here. The
    // bomb's ring is added separately because it loops and has its own builder.
    for (const Burst& b : kBossBursts) out.push_back(std::make_shared<Corvane::Particle>(b.name, BurstTemplate(b)));
    out.push_back(std::make_shared<Corvane::Particle>("Boss Bomb Radius",
                                                      engine::ObjectTemplate{"Boss Bomb Radius", BuildBombRadius}));
    return out;
}

}  // namespace content
