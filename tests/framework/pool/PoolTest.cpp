/*
 * Drives Pool directly and through the static PoolManager registry: taking instances, topping up,
 * capping, returning, losing and clearing them. A pool tries to register under its name, and one
 * that isn't registered gives no objects. The registry is static while most pools here are locals,
 * so loops that build a pool per case start each case with PoolManager::UnloadStatic. Tests that
 * destroy an instance run a frame before they look at the result.
 */
#include <memory>

#include "PoolFixture.hpp"
#include "framework/pool/Pool.hpp"
#include "framework/pool/PoolManager.hpp"

using namespace Corvane;
using engine::GameObject;
using engine::Log;
using engine::LogLevel;
using pooltest::PoolTest;

namespace {

TEST_F(PoolTest, ACappedFullPoolYieldsNoneAndAnUncappedOneGrows) {
    for (bool capped : {true, false}) {
        SCOPED_TRACE(capped);
        PoolManager::UnloadStatic();
        Pool pool(Bullet(), capped ? "capped" : "open");
        pool.SetCapSize(capped);
        // The maximum reads 10 in both cases; without the cap it doesn't limit the pool, as the
        // eleventh request shows.
        EXPECT_EQ(pool.MaxSize(), 10);
        for (int i = 0; i < 10; ++i) ASSERT_NE(pool.GetPooledObject(), nullptr);

        GameObject* eleventh = pool.GetPooledObject();
        if (capped) {
            EXPECT_EQ(eleventh, nullptr);
            EXPECT_EQ(pool.pooledObjects().size(), 10u);
        } else {
            ASSERT_NE(eleventh, nullptr);
            // Numbering starts at 0, so ten requests make e0 to e9 and the eleventh is e10. The
            // prefix is the pool's name, here "open", and not the template's.
            EXPECT_EQ(eleventh->name(), "open e10");
            EXPECT_TRUE(eleventh->activeSelf());
        }
        pool.Clear();
    }
}

TEST_F(PoolTest, TheFirstInactiveInstanceIsTakenAgainInCreationOrder) {
    Pool pool(Bullet());
    GameObject* a = pool.GetPooledObject();
    GameObject* b = pool.GetPooledObject();
    GameObject* c = pool.GetPooledObject();
    EXPECT_EQ(Names(pool.pooledObjects()), (std::vector<std::string>{"Bullet e0", "Bullet e1", "Bullet e2"}));
    EXPECT_EQ(a->transform()->parent(), nullptr);  // no container: the scene root
    EXPECT_EQ(a->scene(), engine::SceneManager::GetActiveScene());

    // Freed in the reverse of creation order: c first, then b. Getting b back before c shows that
    // the pool goes by its own list and not by the order of release.
    c->SetActive(false);
    b->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(), b);
    EXPECT_EQ(pool.GetPooledObject(), c);
    // a, b and c are all active again by now, so this request has to create a fourth instance, e3.
    EXPECT_EQ(pool.GetPooledComponent<pooltest::Marker>()->gameObject()->name(), "Bullet e3");
}

TEST_F(PoolTest, CreatePoolObjectsTopsThePoolUpWithInactiveInstances) {
    struct Case {
        int have, ask;
        bool capped;
        size_t total;
        int active;
    };
    // The number asked for is a total, not an addition: with 3 present, asking for 5 adds 2
    // inactive ones, and with 7 present it adds none. Under the cap, 2 asking for 15 stops at 10.
    // A negative number creates nothing.
    const Case cases[] = {{3, 5, false, 5, 3}, {7, 5, false, 7, 7}, {2, 15, true, 10, 2}, {0, -1, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.have << " -> " << c.ask);
        PoolManager::UnloadStatic();
        Pool pool(Bullet());
        pool.SetCapSize(c.capped);
        // These instances are never released, so they stay active and the expected active count
        // equals `have`.
        for (int i = 0; i < c.have; ++i) pool.GetPooledObject();
        pool.CreatePoolObjects(c.ask);
        EXPECT_EQ(pool.pooledObjects().size(), c.total);
        EXPECT_EQ(ActiveCount(pool.pooledObjects()), c.active);
        pool.Clear();
    }
}

TEST_F(PoolTest, NewInstancesGoUnderTheContainerAndComeBackUnderIt) {
    GameObject* holder = GameObject::Create("Holder");
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    Pool contained(Bullet(), "contained", holder->transform());
    Pool loose(Plain());
    GameObject* a = contained.GetPooledObject();
    GameObject* b = loose.GetPooledObject();
    EXPECT_EQ(a->transform()->parent(), holder->transform());
    a->transform()->SetParent(elsewhere->transform());
    b->transform()->SetParent(elsewhere->transform());

    // Reaches both registered pools in one call: each instance is switched off and moved from
    // Elsewhere to where its pool creates new ones.
    PoolManager::ReturnToPool();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(a->transform()->parent(), holder->transform());
    EXPECT_EQ(b->transform()->parent(), nullptr);  // no container, no default one: the scene root

    a->SetActive(true);
    a->transform()->SetParent(elsewhere->transform());
    // With false, the instances are only switched off; a stays under Elsewhere although its pool
    // has a container.
    contained.ReturnToPoolEverything(false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), elsewhere->transform());
}

TEST_F(PoolTest, AnInstanceDestroyedFromOutsideIsReportedAndDropped) {
    Pool pool(Bullet());
    pool.SetCapSize(true);
    // A cap of two makes the pool full after two requests, so a third instance can only come from
    // the place the lost one leaves.
    pool.SetMaxSize(2);
    GameObject* a = pool.GetPooledObject();
    pool.GetPooledObject();
    engine::Destroy(a);
    // The frame lets the destruction take effect; the next request then finds the dead entry,
    // reports it and drops it.
    engine::Loop::Frame();

    GameObject* replacement = pool.GetPooledObject();  // the lost one no longer counts against the cap
    ASSERT_NE(replacement, nullptr);
    EXPECT_EQ(pool.pooledObjects().size(), 2u);
    EXPECT_EQ(Log::Count("[Pool]: A pooled object (Bullet) was destroyed externally."), 1);
    // e1 and e2 are both active at a cap of two, so this call adds nothing. The log count staying
    // at 1 shows that a dropped entry isn't reported again.
    pool.GetPooledObject();
    EXPECT_EQ(Log::Count("[Pool]: A pooled object (Bullet) was destroyed externally."), 1);

    // Names go on counting past the lost one, so no two instances share one; a cleared pool starts over.
    EXPECT_EQ(Names(pool.pooledObjects()), (std::vector<std::string>{"Bullet e1", "Bullet e2"}));
    pool.Clear();
    EXPECT_EQ(pool.GetPooledObject()->name(), "Bullet e0");
}

TEST_F(PoolTest, ASecondPoolOfTheSameNameStaysUnregisteredUntilTheNameIsFree) {
    Pool first(Bullet(), "shots");
    // Construction already tries to register, so the clash is logged here, before anything is
    // asked of the second pool.
    Pool second(Plain(), "shots");
    const char* duplicate =
        "[Pool]: Pool initialization failed. A pool with the name 'shots' already exists in the PoolManager. "
        "Please use a unique name for each pool to avoid conflicts.";
    EXPECT_EQ(Log::Count(duplicate), 1);
    EXPECT_TRUE(first.inited());
    EXPECT_FALSE(second.inited());

    EXPECT_EQ(second.GetPooledObject(), nullptr);  // tries again, fails again, gives nothing
    EXPECT_EQ(Log::Count(duplicate), 2);
    EXPECT_TRUE(Log::Contains("[Pool] Pool 'shots' isn't registered, so it has no object to give.", LogLevel::Error));

    // The Ref turns false once its object is destroyed, which a plain pointer couldn't tell.
    engine::Ref<GameObject> shot(first.GetPooledObject());
    // Empties the pool and frees its name at once; the instance itself is checked only after the
    // next frame.
    PoolManager::DestroyPool(&first);
    EXPECT_FALSE(PoolManager::HasPool("shots"));
    EXPECT_TRUE(first.pooledObjects().empty());
    engine::Loop::Frame();
    EXPECT_FALSE(shot);

    // The same pool object registers during this request, since the name is free now, and so gives
    // its first instance, e0.
    GameObject* plain = second.GetPooledObject();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->name(), "shots e0");
    EXPECT_EQ(PoolManager::GetPoolByName("shots"), &second);
}

TEST_F(PoolTest, APoolThatCannotRegisterGivesNothingAndSaysWhy) {
    struct Case {
        engine::ObjectTemplate prefab;
        std::string name;
        const char* error;
    };
    // The first case lacks both the name and the prefab and expects the error about the name, so
    // the name is checked first.
    const Case cases[] = {
        {{}, "",
         "[Pool]: Pool initialization failed. A unique name (ID) must be provided. Please ensure the 'name' field is "
         "not empty before proceeding."},
        {{}, "empty", "[Pool] Pool initialization failed. There's no attached prefab at pool: empty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps a message logged by the previous case from satisfying the checks of this one.
        Log::Clear();
        Pool pool(PoolSettings{.prefab = c.prefab, .name = c.name});
        pool.Init();
        EXPECT_TRUE(Log::Contains(c.error, LogLevel::Error));
        EXPECT_FALSE(pool.inited());
        EXPECT_EQ(pool.GetPooledObject(), nullptr);
        // From here on, each call has to leave an unregistered pool empty without failing.
        pool.CreatePoolObjects(3);
        EXPECT_TRUE(pool.pooledObjects().empty());
        pool.ReturnToPoolEverything(true);
        pool.Clear();
        EXPECT_TRUE(Log::Contains("isn't registered, so it has no object to give.", LogLevel::Error));
    }
    EXPECT_TRUE(PoolManager::Pools().empty());
}

TEST_F(PoolTest, TheRegistryFindsPoolsByNameAndRefusesNulls) {
    // Held by pointer so that the test can end the pool's life midway and look at the registry
    // afterwards.
    auto pool = std::make_unique<Pool>(Bullet(), "bullets");
    EXPECT_TRUE(PoolManager::HasPool("bullets"));
    EXPECT_TRUE(PoolManager::PoolExists("bullets"));
    EXPECT_EQ(PoolManager::GetPoolByName("bullets"), pool.get());
    EXPECT_EQ(PoolManager::GetContainer(nullptr), nullptr);
    EXPECT_EQ(PoolManager::FormatName("hit", 3), "hit e3");

    EXPECT_EQ(PoolManager::GetPoolByName("arrows"), nullptr);
    EXPECT_TRUE(Log::Contains("[Pool] Not found pool with name: 'arrows'", LogLevel::Error));
    PoolManager::AddPool(nullptr);
    EXPECT_TRUE(Log::Contains(
        "[Pool]: Attempted to add a null pool reference. Please ensure a valid IPool instance is provided.",
        LogLevel::Error));
    PoolManager::DestroyPool(nullptr);
    EXPECT_TRUE(Log::Contains(
        "[Pool]: Attempted to destroy a null pool reference. Please ensure a valid IPool instance is provided.",
        LogLevel::Error));
    // The registry refuses by name, so even the pool already held under it is turned down and the
    // count stays at 1.
    PoolManager::AddPool(pool.get());
    EXPECT_TRUE(Log::Contains("[Pool] Adding a new pool failed. Name \"bullets\" already exists.", LogLevel::Error));
    EXPECT_EQ(PoolManager::Pools().size(), 1u);

    // A pool that goes away leaves the registry with it.
    pool.reset();
    EXPECT_FALSE(PoolManager::HasPool("bullets"));
    EXPECT_TRUE(PoolManager::Pools().empty());

    Pool kept(Bullet(), "kept");
    // Only the registry forgets the pool; its inited flag stays true although its name can no
    // longer be found.
    PoolManager::UnloadStatic();
    EXPECT_FALSE(PoolManager::HasPool("kept"));
    EXPECT_TRUE(kept.inited());  // the pool itself is left as it was
}

}  // namespace
