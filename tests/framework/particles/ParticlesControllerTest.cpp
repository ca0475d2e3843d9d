/*
 * Checks how named particle effects are registered, played from pools and handed back. Registering
 * a particle creates a pool called "Particle_" plus its name; playing it takes an instance and
 * returns a case, through which the caller sets target, scale, duration and an end callback. The
 * controller counts running cases and delayed starts separately, and an instance returns to its
 * pool when its particles have died or it is force-disabled. Failed plays also return a case, one
 * without a system, so call chains stay valid. Times are given in frames at 60 per second.
 */
#include <string>

#include "../ui/UiFixture.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/fx/TrailRenderer.hpp"
#include "framework/core/NameHash.hpp"
#include "framework/particles/ParticleBehaviour.hpp"
#include "framework/particles/ParticlesController.hpp"
#include "framework/pool/Pool.hpp"
#include "framework/pool/PoolManager.hpp"

using namespace Corvane;
using engine::GameObject;
using engine::Log;
using engine::ParticleSystem;

namespace {

// Records what the controller tells it, and clears the trail like the trail behaviour does.
struct ProbeBehaviour : TrailParticleBehaviour {
    void OnParticleActivated() override { ++activated; }
    void OnParticleDisabled() override {
        // The base call does the real clearing of the trails, which a test checks through
        // positionCount; without it the probe would only count.
        TrailParticleBehaviour::OnParticleDisabled();
        ++disabled;
    }
    int activated = 0, disabled = 0;
};

// A burst of 5 particles living 0.5 s; `looping` keeps emitting 10 a second.
engine::ObjectTemplate Effect(const std::string& name, bool looping = false, bool withBehaviour = true) {
    // Captures by value because the builder runs later, whenever the pool needs an instance, when
    // the arguments of this function are gone.
    return {name, [=](engine::Transform* parent) {
                GameObject* go = GameObject::Create(name, parent);
                auto* system = go->AddComponent<ParticleSystem>();
                system->duration = 0.5f;
                system->looping = looping;
                system->startLifetime = 0.5f;
                // Without looping the burst at time 0 is all there is, so such an effect is over
                // after its 0.5 s lifetime, about 30 frames. A looping one never ends by itself.
                system->rateOverTime = looping ? 10.0f : 0.0f;
                system->bursts = {{0.0f, 5}};
                if (withBehaviour) {
                    auto* behaviour = go->AddComponent<ProbeBehaviour>();
                    behaviour->trails.emplace_back(go->AddComponent<engine::TrailRenderer>());
                }
                return go;
            }};
}

struct ParticlesTest : UiTest {
    void SetUp() override {
        UiTest::SetUp();
        controller = GameObject::Create("Particles")->AddComponent<ParticlesController>();
        controller->particles.push_back(std::make_shared<Particle>("Blood", Effect("BloodFx")));
        controller->particles.push_back(std::make_shared<Particle>("Smoke", Effect("SmokeFx", true)));
        // Init comes after the list is filled, as it registers what the list holds. Tests rely on
        // the order: particles[0] is Blood.
        controller->Init();
    }
    ParticlesController* controller = nullptr;
};

TEST_F(ParticlesTest, RegistrationChecksNameTemplateAndDuplicates) {
    EXPECT_TRUE(ParticlesController::HasParticle("Blood"));
    EXPECT_TRUE(ParticlesController::HasParticle(NameHash("Smoke")));
    EXPECT_FALSE(ParticlesController::HasParticle("Fire"));
    EXPECT_TRUE(PoolManager::HasPool("Particle_Blood"));
    // True because the template carries a ParticleBehaviour, here the probe.
    EXPECT_TRUE(controller->particles[0]->SpecialBehaviour());

    // Three registrations that are refused: a name already taken, an empty name and a template
    // with nothing in it.
    ParticlesController::RegisterParticle("Blood", Effect("Other"));
    ParticlesController::RegisterParticle("", Effect("Nameless"));
    ParticlesController::RegisterParticle("Ghost", engine::ObjectTemplate{});
    // This template does build an object, only one without a ParticleSystem. That is logged as an
    // error, yet the particle stays registered, unlike Ghost; playing it gives a case without a
    // system.
    ParticlesController::RegisterParticle(
        "Empty", {"Empty", [](engine::Transform* p) { return GameObject::Create("Empty", p); }});
    EXPECT_TRUE(
        Log::Contains("[Particle Controller]: Particle with name Blood already register!", engine::LogLevel::Error));
    EXPECT_TRUE(Log::Contains("[Particle Controller]: Particle can't be initialized with empty name!"));
    EXPECT_TRUE(Log::Contains("[Particle Controller]: Particle can't be initialized without linked prefab!"));
    EXPECT_FALSE(ParticlesController::HasParticle("Ghost"));
    EXPECT_TRUE(Log::Contains("[Particles]: Particle (Empty) prefab doesn't contain a ParticleSystem component!"));
    EXPECT_TRUE(ParticlesController::HasParticle("Empty"));
    EXPECT_EQ(ParticlesController::PlayParticle("Empty")->ParticleSystem(), nullptr);

    // Initialized directly, without the controller. The name is checked first, so the missing
    // template is reported only once a name is set.
    Particle loose;
    loose.Init();
    EXPECT_TRUE(Log::Contains("[Particles]: Particle name can't be empty!"));
    loose.particleName = "Loose";
    loose.Init();
    EXPECT_TRUE(Log::Contains("[Particles]: Prefab isn't linked for Loose particle"));
}

// The pooled object is the system's own object: it is what a play switches on and the end switches off.
TEST_F(ParticlesTest, ATemplateWhoseSystemIsNotOnItsRootIsRefused) {
    engine::ObjectTemplate nested{"NestedFx", [](engine::Transform* parent) {
                                      GameObject* go = GameObject::Create("NestedFx", parent);
                                      GameObject* sparks = GameObject::Create("Sparks", go->transform());
                                      // The system sits on a child, so the root that the pool
                                      // would switch on and off has none.
                                      sparks->AddComponent<ParticleSystem>()->bursts = {{0.0f, 3}};
                                      return go;
                                  }};
    ParticlesController::RegisterParticle("Nested", nested);
    EXPECT_TRUE(Log::Contains("[Particles]: Particle (Nested) prefab doesn't contain a ParticleSystem component!",
                              engine::LogLevel::Error));

    ParticleCasePtr played = ParticlesController::PlayParticle("Nested");
    EXPECT_EQ(played->ParticleSystem(), nullptr);
    Pool* pool = static_cast<Pool*>(PoolManager::GetPoolByName("Particle_Nested"));
    // The play did build one instance. It must not stay active, since no running case exists that
    // would ever return it.
    ASSERT_EQ(pool->pooledObjects().size(), 1u);
    EXPECT_FALSE(pool->pooledObjects()[0]->activeSelf());  // straight back in the pool
    EXPECT_EQ(ParticlesController::ActiveCount(), 0u);
}

TEST_F(ParticlesTest, APlayedEffectGoesBackToItsPoolWhenItsParticlesHaveDied) {
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->transform()->SetPosition({5, 0, 5});
    int disabled = 0;
    ParticleCasePtr played = ParticlesController::PlayParticle("Blood")
                                 ->SetTarget(enemy->transform(), {0, 1, 0})
                                 ->SetScale({2, 2, 2})
                                 ->SetOnDisabled([&] { ++disabled; });
    ParticleSystem* system = played->ParticleSystem();
    ASSERT_NE(system, nullptr);
    GameObject* instance = system->gameObject();
    auto* probe = instance->GetComponent<ProbeBehaviour>();
    EXPECT_EQ(instance->name(), "Particle_Blood e0");
    // The enemy's position {5, 0, 5} plus the offset {0, 1, 0}.
    EXPECT_EQ(instance->transform()->position(), engine::Vector3(5, 1, 5));
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(probe->activated, 1);
    EXPECT_EQ(ParticlesController::ActiveCount(), 1u);

    // 20 frames are 0.33 s, within the 0.5 s lifetime. The 50 that follow bring it to 1.17 s, well
    // past the death of the last particle.
    Frames(20);
    EXPECT_TRUE(instance->activeSelf());
    Frames(50);
    EXPECT_FALSE(instance->activeSelf());
    EXPECT_EQ(instance->transform()->parent(), nullptr);  // detached from the enemy
    EXPECT_EQ(probe->disabled, 1);
    EXPECT_EQ(probe->trails[0]->positionCount(), 0);
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(ParticlesController::ActiveCount(), 0u);
    EXPECT_EQ(played->ParticleSystem(), system);  // what the chain handed back outlives the watch

    // The next play reuses the returned instance.
    EXPECT_EQ(ParticlesController::PlayParticle(NameHash("Blood"))->ParticleSystem(), system);
}

TEST_F(ParticlesTest, MissingParticlesAreLoggedAndTheirCaseDoesNothing) {
    ParticleCasePtr byName = ParticlesController::PlayParticle("Fire", 0.5f);
    ParticleCasePtr byHash = ParticlesController::PlayParticle(int32_t(42));
    // The cast selects the overload that takes a Particle pointer, which a bare nullptr does not
    // name.
    ParticleCasePtr none = ParticlesController::PlayParticle(static_cast<Particle*>(nullptr));
    ParticleCasePtr raw = ParticlesExtensions::PlayCase(nullptr);
    EXPECT_TRUE(Log::Contains("[Particles System]: Particle with type Fire is missing!", engine::LogLevel::Error));
    EXPECT_TRUE(Log::Contains("[Particles System]: Particle with hash 42 is missing!", engine::LogLevel::Error));
    EXPECT_TRUE(
        Log::Contains("PlayParticle error: 'particle' cannot be null. Please provide a valid Particle instance."));
    EXPECT_TRUE(Log::Contains(
        "PlayParticle error: 'particleSystem' cannot be null. Please provide a valid ParticleSystem instance."));
    for (const ParticleCasePtr& c : {byName, byHash, none, raw}) {
        ASSERT_NE(c, nullptr);
        // Setters on an empty case return a case that can be chained further, so callers need no
        // null check after a failed play.
        EXPECT_EQ(c->SetPosition({1, 2, 3})->SetDuration(1)->ParticleSystem(), nullptr);
        c->ForceDisable();
    }
    // Both counts are unsigned, so a sum of 0 means that both are 0.
    EXPECT_EQ(ParticlesController::ActiveCount() + ParticlesController::DelayedCount(), 0u);
}

TEST_F(ParticlesTest, ADelayedStartWaitsInScaledTime) {
    // The instance leaves the pool and is active at once; only its start waits. Until then it
    // counts as delayed and not as active.
    ParticleCasePtr delayed = controller->particles[0]->Play(0.5f);
    ParticleSystem* system = delayed->ParticleSystem();
    EXPECT_TRUE(system->gameObject()->activeSelf());
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(ParticlesController::ActiveCount(), 0u);
    EXPECT_EQ(ParticlesController::DelayedCount(), 1u);
    Frames(20);
    EXPECT_FALSE(system->isPlaying());
    // 32 frames in all, 0.53 s, just past the 0.5 s delay. The case has moved from the delayed
    // count to the active one.
    Frames(12);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(ParticlesController::ActiveCount(), 1u);
    EXPECT_EQ(ParticlesController::DelayedCount(), 0u);
}

TEST_F(ParticlesTest, DestroyingTheControllerCancelsDelayedStartsAndDestroysThePools) {
    // Held in a Ref because the system is destroyed during the test, and the Ref then tests false
    // instead of dangling.
    engine::Ref<ParticleSystem> system = ParticlesController::PlayParticle("Smoke", 0.5f)->ParticleSystem();
    engine::Destroy(controller->gameObject());
    Frames(1);
    EXPECT_EQ(ParticlesController::DelayedCount(), 0u);
    EXPECT_FALSE(ParticlesController::HasParticle("Smoke"));
    EXPECT_FALSE(PoolManager::HasPool("Particle_Smoke"));
    // One second, twice the delay, so a start that had not been cancelled would have come due on a
    // destroyed system.
    Frames(60);
    EXPECT_FALSE(system);  // destroyed with its pool, never started
    EXPECT_FALSE(Log::Contains("[Pool]: A pooled object"));
}

TEST_F(ParticlesTest, AnEffectStoppedByItsDurationFinishesItsParticlesAndIsReturned) {
    int disabled = 0;
    ParticleCasePtr smoke = ParticlesController::PlayParticle("Smoke")
                                ->SetDuration(2)
                                ->SetOnDisabled([&] { ++disabled; });
    ParticleSystem* system = smoke->ParticleSystem();
    Frames(119);  // 1.98 s
    EXPECT_TRUE(system->isEmitting());
    // 121 frames, 2.02 s: the 2 s are over and emission stops. The instance stays out of the pool
    // as long as particles are alive, so the end callback has not run yet.
    Frames(2);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_GT(system->particleCount(), 0);  // what it emitted lives on
    EXPECT_TRUE(system->gameObject()->activeSelf());
    EXPECT_EQ(disabled, 0);
    // 152 frames, 2.53 s. The last particles were emitted at about 2 s and live 0.5 s, so they are
    // gone just after 2.5 s.
    Frames(31);
    EXPECT_FALSE(system->gameObject()->activeSelf());
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(ParticlesController::ActiveCount(), 0u);
}

TEST_F(ParticlesTest, ForceDisableStopsAtOnceAndHandsTheEffectBack) {
    GameObject* gun = GameObject::Create("Gun");
    int disabled = 0;
    ParticleCasePtr flash = ParticlesController::PlayParticle("Smoke")->SetTarget(gun->transform(), {});
    flash->SetOnDisabled([&] { ++disabled; });
    ParticleSystem* system = flash->ParticleSystem();
    Frames(10);
    flash->ForceDisable();
    // Clearing the particles, detaching from the gun and running the callback all happen inside
    // ForceDisable, before any further frame. Once detached, the pooled effect can't be destroyed
    // along with the gun.
    EXPECT_TRUE(flash->IsForceStopped());
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_EQ(system->transform()->parent(), nullptr);
    EXPECT_EQ(disabled, 1);
    // Gives the controller time to return the instance. The callback count must stay at 1, since
    // the return must not report the end a second time.
    Frames(2);
    EXPECT_FALSE(system->gameObject()->activeSelf());
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(ParticlesController::ActiveCount(), 0u);
}

TEST_F(ParticlesTest, AnEffectForceDisabledBeforeItsDelayedStartNeverPlays) {
    int disabled = 0;
    ParticleCasePtr smoke = ParticlesController::PlayParticle("Smoke", 0.5f)->SetOnDisabled([&] { ++disabled; });
    ParticleSystem* system = smoke->ParticleSystem();
    // The start is still pending here. The callback runs right away although the effect never
    // played.
    smoke->ForceDisable();
    EXPECT_EQ(disabled, 1);
    // 31 frames are 0.52 s, so the start would have come due by now. The instance must have gone
    // back to its pool without playing and must have left both counts.
    Frames(31);  // past the delayed start
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->gameObject()->activeSelf());  // handed back to its pool
    EXPECT_EQ(disabled, 1);
    EXPECT_EQ(ParticlesController::ActiveCount() + ParticlesController::DelayedCount(), 0u);
}

TEST_F(ParticlesTest, ASceneSystemPlaysInPlaceAndIsSwitchedOffAtTheEnd) {
    GameObject* gun = GameObject::Create("Gun");
    GameObject* muzzle = GameObject::Create("Muzzle", gun->transform());
    auto* system = muzzle->AddComponent<ParticleSystem>();
    // Otherwise the system could start by itself and the test would not show that PlayCase started
    // it.
    system->playOnAwake = false;
    system->duration = 0.2f;
    system->startLifetime = 0.2f;
    system->rateOverTime = 0;
    system->bursts = {{0.0f, 3}};
    GameObject* child = GameObject::Create("Sparks", muzzle->transform());
    auto* sparks = child->AddComponent<ParticleSystem>();
    sparks->playOnAwake = false;

    ParticleCasePtr c = ParticlesExtensions::PlayCase(system);
    // This object belongs to the scene and not to a pool, so its case must not detach it. At the
    // end it is switched off but still hangs under the gun.
    EXPECT_FALSE(c->ResetParent());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(sparks->isPlaying());  // with its children
    int touched = 0;
    c->ApplyToParticles([&](ParticleSystem&) { ++touched; });
    // The muzzle's own system and the one on its child.
    EXPECT_EQ(touched, 2);
    // The child keeps its default timing and could hold the effect open, so it is emptied here.
    // The false limits the stop to the child's own system.
    sparks->Stop(false, engine::ParticleStopBehavior::StopEmittingAndClear);
    // 20 frames are 0.33 s. The muzzle's burst at time 0 lives 0.2 s, so it is over after about 12
    // frames.
    Frames(20);
    EXPECT_FALSE(muzzle->activeSelf());
    EXPECT_EQ(muzzle->transform()->parent(), gun->transform());
}

}  // namespace
