/*
 * Tests the other kinds of pool: one typed by component, one owned by a scene, one drawing from
 * weighted templates, one kept outside the registry, and the chaining helpers. Those that register
 * share the static PoolManager with plain pools, so names, caps and failed registration follow the
 * same pattern. The runtime pool fills itself when built and is reached through its owner alone.
 * Scene and destruction effects are checked after a frame.
 */
#include <memory>
#include <set>

#include "PoolFixture.hpp"
#include "framework/pool/PoolExtensions.hpp"
#include "framework/pool/PoolGeneric.hpp"
#include "framework/pool/PoolMultiple.hpp"
#include "framework/pool/PoolSceneHolder.hpp"
#include "framework/pool/RuntimeGenericPool.hpp"

using namespace Corvane;
using engine::GameObject;
using engine::Log;
using engine::LogLevel;
using pooltest::Marker;
using pooltest::PoolTest;

namespace {

TEST_F(PoolTest, AComponentPoolRegistersOnlyWhenTheTemplateCarriesTheComponent) {
    PoolGeneric<Marker> without(Plain(), "markers");
    EXPECT_TRUE(Log::Contains("[Pool] Pool initialization failed. There's no attached component (pooltest::Marker) "
                              "to prefab at pool: markers.",
                              LogLevel::Error));
    EXPECT_FALSE(without.inited());
    EXPECT_EQ(without.GetPooledComponent(), nullptr);
    // Finding out whether the template carries the component may not leave an object in the active
    // scene.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->rootCount(), 0);  // the probe left nothing behind

    // The failed pool never took the name "markers", so this one can register under it.
    PoolGeneric<Marker> with(Bullet(), "markers");
    EXPECT_TRUE(with.inited());
    EXPECT_EQ(Marker::Awakes(), 0);  // checking the template woke nothing
    Marker* marker = with.GetPooledComponent();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->gameObject()->name(), "markers e0");
    EXPECT_EQ(Marker::Awakes(), 1);
}

// A scene component that asks for its pool while it wakes.
class Shooter : public engine::Component {
public:
    // Records what the registry holds at the moment this component wakes, which can't be seen from
    // outside once the load is over.
    void Awake() override { found = PoolManager::HasPool("scene bullets"); }
    bool found = false;
};

TEST_F(PoolTest, TheScenesPoolHolderRegistersBeforeTheSceneWakesAndClearsItsPoolsWithTheScene) {
    engine::Ref<Shooter> shooter;
    // Scenes are loaded by their place in the build list: Raid is 0 and Camp is 1.
    engine::SceneManager::AddToBuildList("Raid", [&](engine::Scene&) {
        // The shooter is created before the holder, so waking in creation order alone would find
        // no pool; `found` being true shows that the holder registers its pools ahead of that.
        shooter = GameObject::Create("Shooter")->AddComponent<Shooter>();
        auto* holder = GameObject::Create("Pools")->AddComponent<PoolSceneHolder>();
        holder->pools.push_back(std::make_unique<Pool>(PoolSettings{.prefab = Bullet(), .name = "scene bullets"}));
        // No name is given, so the pool goes by its template's name, "Plain".
        holder->pools.push_back(std::make_unique<Pool>(PoolSettings{.prefab = Plain(), .capSize = true, .maxSize = 1}));
    });
    engine::SceneManager::AddToBuildList("Camp", [](engine::Scene&) {});
    engine::SceneManager::LoadScene(0);
    engine::Loop::Frame();
    ASSERT_TRUE(shooter);
    EXPECT_TRUE(shooter->found);
    EXPECT_TRUE(PoolManager::HasPool("Plain"));

    engine::Ref<GameObject> bullet(PoolManager::GetPoolByName("scene bullets")->GetPooledObject());
    IPool* plain = PoolManager::GetPoolByName("Plain");
    EXPECT_NE(plain->GetPooledObject(), nullptr);
    EXPECT_EQ(plain->GetPooledObject(), nullptr);  // its cap of one

    // Loading the other scene takes the holder with it, and with the holder both registered names
    // and the bullet still in use.
    engine::SceneManager::LoadScene(1);
    engine::Loop::Frame();
    EXPECT_FALSE(PoolManager::HasPool("scene bullets"));
    EXPECT_FALSE(PoolManager::HasPool("Plain"));
    EXPECT_FALSE(bullet);
}

TEST_F(PoolTest, AMultiplePoolDrawsItsTemplatesByWeight) {
    struct Case {
        int weightA, weightB;
        bool expectA, expectB;
    };
    // A weight of 0 keeps a template from being drawn while the other has some weight. With 0 and
    // 0 there is nothing to draw by, and the first template is taken.
    const Case cases[] = {{0, 3, false, true}, {4, 0, true, false}, {1, 1, true, true}, {0, 0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.weightA << ":" << c.weightB);
        PoolManager::UnloadStatic();
        PoolMultiple pool({{Bullet(), c.weightA}, {Plain(), c.weightB}}, "mixed");
        ASSERT_TRUE(pool.inited());
        bool sawA = false, sawB = false;
        // With equal weights, the chance that one side never turns up in 100 draws is about 2 in
        // 2^100, so the 1:1 case doesn't fail by luck.
        for (int i = 0; i < 100; ++i) {
            GameObject* go = pool.GetPooledObject();
            ASSERT_NE(go, nullptr);
            (go->GetComponent<Marker>() ? sawA : sawB) = true;
            // Frees the instance before the next draw, which is why neither template ever needs
            // more than one.
            go->SetActive(false);
        }
        EXPECT_EQ(sawA, c.expectA);
        EXPECT_EQ(sawB, c.expectB);
        // Each template keeps its own instances, reused once free.
        EXPECT_LE(pool.pooledObjects(0).size(), 1u);
        EXPECT_LE(pool.pooledObjects(1).size(), 1u);
        pool.Clear();
    }

    // One entry without a prefab fails the whole pool, although the other entry could be used.
    PoolMultiple broken({{Bullet(), 1}, {{}, 1}}, "broken");
    EXPECT_FALSE(broken.inited());
    EXPECT_TRUE(Log::Contains("[Pool] Pool initialization failed. There's no attached prefab at pool: broken.",
                              LogLevel::Error));
    EXPECT_EQ(broken.GetPooledObject(), nullptr);
}

TEST_F(PoolTest, AMultiplePoolCapsEachTemplate) {
    PoolMultiple pool({{Bullet(), 1}}, "capped", nullptr, true, 2);
    // Asking for 5 under a cap of 2 makes 2 inactive instances. The next two requests hand those
    // out, and the third gets nothing.
    pool.CreatePoolObjects(5);
    EXPECT_EQ(pool.pooledObjects(0).size(), 2u);
    EXPECT_NE(pool.GetPooledObject(), nullptr);
    EXPECT_NE(pool.GetPooledObject(), nullptr);
    EXPECT_EQ(pool.GetPooledObject(), nullptr);
    pool.ReturnToPoolEverything(true);
    EXPECT_EQ(ActiveCount(pool.pooledObjects(0)), 0);

    // A lost instance frees its place under the cap; its replacement takes a name of its own.
    engine::Destroy(pool.pooledObjects(0)[0]);
    engine::Loop::Frame();
    ASSERT_NE(pool.GetPooledObject(), nullptr);
    ASSERT_NE(pool.GetPooledObject(), nullptr);
    // e0 was destroyed and e1 remains; the replacement continues the count as e2 and doesn't take
    // over e0.
    EXPECT_EQ(Names(pool.pooledObjects(0)), (std::vector<std::string>{"capped e1", "capped e2"}));
}

TEST_F(PoolTest, ARuntimePoolStartsWithInactiveInstancesAndGrowsWhenAllAreInUse) {
    GameObject* parent = GameObject::Create("Emitter");
    // The constructor creates its two instances straight away and leaves them inactive under the
    // given parent.
    RuntimeGenericPool<Marker> pool(Bullet(), 2, parent->transform());
    ASSERT_EQ(pool.pooledComponents().size(), 2u);
    EXPECT_FALSE(pool.pooledComponents()[0]->gameObject()->activeSelf());
    EXPECT_EQ(pool.pooledComponents()[0]->transform()->parent(), parent->transform());

    // a and b use up the two prepared instances in list order; c finds none free, so the pool
    // makes a third.
    Marker* a = pool.GetComponent();
    Marker* b = pool.GetComponent();
    Marker* c = pool.GetComponent();
    EXPECT_EQ(a, pool.pooledComponents()[0].get());
    EXPECT_EQ(b, pool.pooledComponents()[1].get());
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->gameObject()->activeSelf());
    EXPECT_EQ(pool.pooledComponents().size(), 3u);
    EXPECT_FALSE(PoolManager::HasPool("Bullet"));  // registers nowhere

    // The template has no Marker, so the pool logs the reason, stays empty and returns null when
    // asked.
    RuntimeGenericPool<Marker> wrong(Plain(), 1, parent->transform());
    EXPECT_TRUE(wrong.pooledComponents().empty());
    EXPECT_EQ(wrong.GetComponent(), nullptr);
    EXPECT_TRUE(Log::Contains("[Pool] The template 'Plain' can't make the pooled component.", LogLevel::Error));
}

TEST_F(PoolTest, ExtensionsChainOnPooledObjectsAndFindPoolsByTemplate) {
    // The first call makes and registers a pool under the template's name; the second finds that
    // same pool.
    IPool* pool = PoolExtensions::GetPool(Bullet());
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(PoolExtensions::GetPool(Bullet()), pool);
    EXPECT_EQ(pool->Name(), "Bullet");

    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    // Each helper returns the object it was given, so the calls nest and the innermost runs first.
    // Local (1, 2, 3) under a parent at (10, 0, 0) gives the world position (11, 2, 3).
    GameObject* go = PoolExtensions::SetScale(
        PoolExtensions::SetLocalPosition(PoolExtensions::SetParent(pool->GetPooledObject(), parent->transform()),
                                         {1, 2, 3}),
        {2, 2, 2});
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->transform()->position(), engine::Vector3(11, 2, 3));
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(2, 2, 2));
    // A null object passes through as null, so a chain that starts from an empty pool doesn't have
    // to be checked at each step.
    EXPECT_EQ(PoolExtensions::SetPosition(nullptr, {1, 1, 1}), nullptr);

    PoolExtensions::Destroy(pool);
    EXPECT_FALSE(PoolManager::HasPool("Bullet"));
}

}  // namespace
