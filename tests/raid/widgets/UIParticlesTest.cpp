// Canvas particles: the pool an emitter sizes for itself, its steady stream and bursts, particles that
// die on time, and a trail that follows its element from a shared pool.
#include <gtest/gtest.h>

#include <memory>

#include "EngineTest.hpp"
#include "engine/ui/UI.hpp"
#include "raid/ui/widgets/UIParticleSystem.hpp"
#include "raid/ui/widgets/UIParticleTrail.hpp"

using engine::Vector2;

namespace {

// Serves both as the prefab that System gives its emitters and as the template of the trail's
// pool. The particle component and its image sit on the same object.
engine::ObjectTemplate ParticleTemplate() {
    return {"Particle", [](engine::Transform* parent) {
                engine::GameObject* go = engine::ui::CreateUIObject("Particle", parent);
                go->AddComponent<engine::ui::Image>();
                go->AddComponent<UIParticle>();
                return go;
            }};
}

// Counts entries that are set and active. The null check comes first, so an empty reference is
// skipped and not followed.
int LiveCount(const std::vector<engine::Ref<UIParticle>>& particles) {
    int n = 0;
    for (const auto& p : particles)
        if (p && p->IsActive()) ++n;
    return n;
}

}  // namespace

// Gives each test a canvas for its emitters. Tests move time in whole frames and work out the
// expected counts at 60 frames a second.
class UIParticlesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = engine::ui::CreateUIObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
    }
    // An emitter made as a scene makes it: settings first, then it wakes.
    UIParticleSystem* System(UIParticleSettings settings) {
        engine::BuildScope scope;
        engine::GameObject* go = engine::ui::CreateUIObject("Emitter", canvas->transform());
        auto* system = go->AddComponent<UIParticleSystem>();
        // The settings arrive by value, so the prefab goes into a copy and a test can change its
        // own settings and use them for a second emitter.
        settings.uiParticlePrefab = ParticleTemplate();
        system->settings = settings;
        return system;
    }
    static void Frames(int n) { engine::Loop::RunFrames(n); }

    engine::GameObject* canvas = nullptr;
};

TEST_F(UIParticlesTest, ThePoolIsSizedForWhatCanLiveAtOnce) {
    struct Case {
        const char* what;
        int emission;
        std::vector<BurstSettings> bursts;
        int poolSize;
    };
    // The longest lifetime, 1 s, decides how many loops overlap. Three particles every 0.5 s fit
    // twice, so 6 of the 15 are needed; two every 0.25 s fit four times, giving 8. With an
    // interval of 0 no number of fitting loops can be divided out, so the loop count is used, and
    // an endless burst counts as one loop.
    const std::vector<Case> cases = {
        {"a stream of 10 for 1 s, with a margin", 10, {}, 12},
        {"bursts alone, as many loops as fit a lifetime", 0, {{3, 5, 0.5f, 0.0f}}, 6},
        {"bursts alone, fewer loops than fit", 0, {{3, 1, 0.5f, 0.0f}}, 3},
        {"an endless burst", 0, {{2, -1, 0.25f, 0.0f}}, 8},
        {"nothing to emit still makes one", 0, {}, 1},
        {"a burst interval of 0 counts its loops", 0, {{4, 2, 0.0f, 0.0f}}, 8},
        {"an endless burst with an interval of 0 counts one loop", 0, {{4, -1, 0.0f, 0.0f}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UIParticleSettings s;
        s.emissionPerSecond = c.emission;
        s.bursts = c.bursts;
        s.lifetime = {0.5f, 1.0f};
        // Cleared for each case, so the pool size found in the log below was written by this
        // emitter.
        engine::Log::Clear();
        UIParticleSystem* system = System(s);
        EXPECT_EQ(system->PoolSize(), c.poolSize);
        EXPECT_TRUE(engine::Log::Contains(std::to_string(c.poolSize)));
        // No frame has run yet, so the whole pool has to exist as children from the moment the
        // emitter is built.
        EXPECT_EQ(int(system->transform()->children().size()), c.poolSize);
    }
}

TEST_F(UIParticlesTest, TheStreamEmitsOnePerSpawnRateAndBuildsNoBacklogWhileStopped) {
    UIParticleSettings s;
    s.emissionPerSecond = 20;
    // Ten seconds is longer than the test runs, so no particle dies and the list size equals the
    // number emitted.
    s.lifetime = {10.0f, 10.0f};
    UIParticleSystem* system = System(s);
    Frames(60);
    EXPECT_NEAR(int(system->Particles().size()), 20, 1);

    system->IsPlaying = false;
    // At 20 a second this pause would be worth 20 particles. If the spawn timer kept adding up
    // while stopped, they would all appear in the first frame after it.
    Frames(60);
    const size_t stopped = system->Particles().size();
    system->IsPlaying = true;
    Frames(1);
    EXPECT_LE(system->Particles().size(), stopped + 1);
}

TEST_F(UIParticlesTest, BurstsFireInOrderAndStopBehindAFinishedOne) {
    UIParticleSettings s;
    s.emissionPerSecond = 0;
    s.lifetime = {5.0f, 5.0f};
    // Three particles, two loops, 0.5 s apart: 3 after the first frames, 6 after another 30, and
    // no more after that. The lifetime of 5 s keeps all of them countable.
    s.bursts = {{3, 2, 0.5f, 0.0f}};
    UIParticleSystem* fires = System(s);
    Frames(2);
    EXPECT_EQ(fires->Particles().size(), 3u);
    Frames(30);
    EXPECT_EQ(fires->Particles().size(), 6u);
    Frames(60);
    EXPECT_EQ(fires->Particles().size(), 6u);
    EXPECT_FALSE(fires->BurstsData()[0].isActive);

    SCOPED_TRACE("a zero-loop burst first: the burst behind it never fires");
    // The order is the point of this case. The burst with no loops stands first, and the five
    // particles behind it must not appear.
    s.bursts = {{3, 0, 0.5f, 0.0f}, {5, 1, 0.5f, 0.0f}};
    UIParticleSystem* blocked = System(s);
    Frames(60);
    EXPECT_TRUE(blocked->Particles().empty());
}

TEST_F(UIParticlesTest, AParticleLeavesInTheFrameItsLifetimeEnds) {
    UIParticleSettings s;
    s.emissionPerSecond = 0;
    s.lifetime = {0.5f, 0.5f};
    s.bursts = {{1, 1, 1.0f, 0.0f}};
    s.speed = {60.0f, 60.0f};
    // The scale falls from 1 to 0 over the particle's life, so halfway through its 30 frames a
    // size of 20 has become 10. At 60 a second it has also moved one unit a frame, about 15.
    s.scaleCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    s.startSize = {20.0f, 20.0f};
    UIParticleSystem* system = System(s);
    Frames(1);
    ASSERT_EQ(system->Particles().size(), 1u);
    // Taken now because the list will be empty later. The particle is still asked for its state
    // after leaving the list, so it has to be switched off and not destroyed.
    UIParticle* particle = system->Particles()[0].get();
    Frames(15);
    SCOPED_TRACE("moving up at 60 a second, shrinking with its age");
    EXPECT_NEAR(particle->AnchoredPosition().y, 15.0f, 1.5f);
    EXPECT_NEAR(particle->Size().x, 10.0f, 1.0f);
    int frames = 0;
    // The limit of 60 frames makes a particle that never dies fail the test instead of hanging it.
    // While the particle is listed it has to be active; about 15 of its 30 frames remain here.
    while (!system->Particles().empty() && frames < 60) {
        EXPECT_TRUE(particle->IsActive());
        Frames(1);
        ++frames;
    }
    EXPECT_FALSE(particle->IsActive());
    EXPECT_NEAR(frames, 15, 1);
}

TEST_F(UIParticlesTest, AnEmitterDoneWithItsParticlesHidesItself) {
    UIParticleSettings s;
    s.emissionPerSecond = 0;
    s.lifetime = {0.2f, 0.2f};
    s.bursts = {{2, 1, 1.0f, 0.0f}};
    UIParticleSystem* system = System(s);
    // Lets the burst fire before the emitter is told to finish, so there are particles to wait
    // for. Their 0.2 s is 12 frames, well within the 20 that follow.
    Frames(2);
    system->DisableWhenReady = true;
    Frames(20);
    EXPECT_FALSE(system->gameObject()->activeSelf());
}

TEST_F(UIParticlesTest, ATrailSpawnsAtItsElementFromAPoolItShares) {
    engine::GameObject* element = engine::ui::CreateUIObject("Star", canvas->transform());
    element->transform()->SetPosition(engine::Vector3(40, 30, 0));
    engine::GameObject* layer = engine::ui::CreateUIObject("Particles", canvas->transform());
    // The pool starts with no particles and builds them under the layer. They therefore belong to
    // the layer and not to the trail, which the parent check below confirms.
    auto pool = std::make_shared<UIParticleTrail::ParticlePool>(ParticleTemplate(), 0, layer->transform());

    UIParticleTrail* trail = nullptr;
    {
        engine::BuildScope scope;
        trail = engine::ui::CreateUIObject("Trail", canvas->transform())->AddComponent<UIParticleTrail>();
        trail->settings.emissionPerSecond = 30;
        // Without speed a particle stays where it was spawned, so any distance from the element
        // would come from the spawn position.
        trail->settings.speed = {0.0f, 0.0f};
        trail->settings.lifetime = {1.0f, 1.0f};
    }
    // The target and the pool are handed over before Init, and playing starts last, so the first
    // particle already has a place and a pool.
    trail->targetRect = engine::ui::RectOf(element);
    trail->SetPool(pool);
    trail->Init();
    trail->IsPlaying = true;
    Frames(30);
    // 30 a second over 30 frames gives 15. With a lifetime of 1 s none of them has died yet.
    EXPECT_NEAR(LiveCount(trail->Particles()), 15, 1);
    for (const auto& p : trail->Particles()) {
        const engine::Vector3 offset = p->transform()->position() - element->transform()->position();
        EXPECT_LT(glm::length(offset), 1e-3f);
        EXPECT_EQ(p->transform()->parent(), layer->transform());
    }

    SCOPED_TRACE("stopped and told to finish: it hides once its particles are gone");
    trail->IsPlaying = false;
    trail->DisableWhenReady = true;
    // The youngest particle was born around the moment the trail stopped and lives 60 frames.
    // After 30 frames the trail must still be shown; after 62 the last particle is gone and it
    // hides.
    Frames(30);
    EXPECT_TRUE(trail->gameObject()->activeSelf());
    Frames(32);
    EXPECT_FALSE(trail->gameObject()->activeSelf());
}
