// Raycasts and sphere overlaps against a small arena: ground, a wall between an enemy and the player,
// a trigger zone, and bodies made of child colliders.
#include <cmath>

#include "Scene.hpp"
#include "engine/physics/BoxCollider.hpp"

using namespace physics_test;

namespace {

// Sets the scene that the queries are measured against, rebuilt for each test. The objects stand
// in a row along +z at height 1: the enemy's sphere ends at z = 0.5, the trigger zone spans 2 to
// 3, the wall 4.75 to 5.25, and the player's capsule begins at 9.6. The ground's top lies at y =
// 0. The tests send rays and spheres into this row and derive the expected hits from those
// numbers, so moving an object here shifts distances in many of them. Creation order matters too,
// as the overlap results follow it.
struct Arena : PhysicsTest {
    GameObject* ground = nullptr;
    GameObject* wall = nullptr;
    GameObject* player = nullptr;
    GameObject* enemy = nullptr;
    GameObject* zone = nullptr;

    void SetUp() override {
        PhysicsTest::SetUp();
        ground = Box("ground", {0, -0.5f, 0}, {40, 1, 40}, kGround);
        wall = Box("wall", {0, 1, 5}, {4, 2, 0.5f}, kObstacle);
        player = Capsule("player", {0, 1, 10}, 0.4f, 2.0f, kPlayer);
        player->SetTag("Player");
        enemy = Ball("enemy", {0, 1, 0}, 0.5f, kEnemy);
        zone = Box("zone", {0, 1, 2.5f}, {2, 2, 1}, 0, true);
    }
};

TEST_F(Arena, RaycastReportsTheFirstHitWithPointNormalDistanceAndObject) {
    auto hit = Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100, kSight);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject(), wall);
    EXPECT_EQ(hit->collider, wall->GetComponent<Collider>());
    // The wall's centre is at 5 and it is 0.5 thick, so its near face is at 5 - 0.25 = 4.75. The
    // ray starts at z = 0, which makes distance and point.z equal. The normal faces back towards
    // the ray.
    EXPECT_NEAR(hit->distance, 4.75f, 1e-4f);
    EXPECT_NEAR(hit->point.z, 4.75f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-5f);
    EXPECT_EQ(hit->transform(), wall->transform());
    EXPECT_EQ(hit->rigidbody(), nullptr);
}

TEST_F(Arena, LayerMasksChooseWhatTheRaySees) {
    struct Case {
        const char* what;
        uint32_t mask;
        // A pointer to member, so the table can name objects of the fixture; nullptr stands for no
        // hit.
        GameObject* Arena::*expected;
    };
    const Case cases[] = {
        {"sight mask stops at the wall", kSight, &Arena::wall},
        {"player only passes the wall", 1u << kPlayer, &Arena::player},
        {"obstacle only", 1u << kObstacle, &Arena::wall},
        {"enemy layer is behind the ray's start", 1u << kEnemy, nullptr},
    };
    for (const Case& c : cases) {
        // Starts at z = 0.6, just past the enemy's surface at 0.5, so the enemy is behind the ray
        // and can't be hit from inside either.
        auto hit = Physics::Raycast({0, 1, 0.6f}, {0, 0, 1}, 100, c.mask);
        GameObject* want = c.expected ? this->*c.expected : nullptr;
        EXPECT_EQ(hit ? hit->gameObject() : nullptr, want) << c.what;
    }
    // From 0.6 to the near face at 4.75 is 4.15, slightly more than the 4 allowed.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0.6f}, {0, 0, 1}, 4.0f, 1u << kObstacle)) << "wall beyond max distance";
    // The direction has length 3 on purpose: a Ray built from an unnormalised direction must find
    // the same wall.
    auto byRay = Physics::Raycast(Ray({0, 1, 0.6f}, {0, 0, 3}), 100, kSight);
    ASSERT_TRUE(byRay);
    EXPECT_EQ(byRay->gameObject(), wall);
}

TEST_F(Arena, TheTriggerOptionDecidesWhetherTriggersAreHit) {
    const uint32_t all = Physics::AllLayers;
    // The zone at z = 2 stands in front of the wall, so the first object hit shows whether
    // triggers counted.
    auto first = [&](QueryTriggerInteraction q) {
        auto hit = Physics::Raycast({0, 1, 0.6f}, {0, 0, 1}, 100, all, q);
        return hit ? hit->gameObject() : nullptr;
    };
    EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), zone);
    EXPECT_EQ(first(QueryTriggerInteraction::Ignore), wall);
    // UseGlobal follows this switch, while Collide asks for triggers explicitly and overrides it.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), wall);
    EXPECT_EQ(first(QueryTriggerInteraction::Collide), zone);
}

TEST_F(Arena, RaycastAllListsEveryColliderNearestFirst) {
    auto hits = Physics::RaycastAll({0, 1, 0.6f}, {0, 0, 1}, 100, Physics::AllLayers);
    // The enemy lies behind the start and the ground below the ray, which leaves three of the five
    // objects.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject(), zone);
    EXPECT_EQ(hits[1].gameObject(), wall);
    EXPECT_EQ(hits[2].gameObject(), player);
    EXPECT_NEAR(hits[2].distance, 10 - 0.4f - 0.6f, 1e-4f);
}

TEST_F(Arena, ARayStartingInsideAColliderDoesNotHitIt) {
    // From the enemy's centre: its own sphere is not reported, the wall is.
    auto hit = Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100, Physics::AllLayers, QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject(), wall);
    // The ray begins at the centre of the slab and its top is 0.5 away, so with a length of 0.4 it
    // stays inside from start to end and meets no surface.
    EXPECT_FALSE(Physics::Raycast({0, -0.5f, 0}, {0, 1, 0}, 0.4f, 1u << kGround));
}

TEST_F(Arena, ShapesAnswerWithTheirOwnSurfaceAndNormal) {
    // Down on the ground, sideways into the capsule, diagonally into a turned box.
    auto down = Physics::Raycast({3, 5, 3}, {0, -1, 0}, 100, 1u << kGround);
    ASSERT_TRUE(down);
    EXPECT_NEAR(down->distance, 5.0f, 1e-4f);
    EXPECT_NEAR(down->normal.y, 1.0f, 1e-5f);

    // The capsule's straight part runs from y = 0.4 to 1.6. At 1.5 the ray still meets that side
    // and not the rounded cap, so the normal is purely sideways.
    auto side = Physics::Raycast({-5, 1.5f, 10}, {1, 0, 0}, 100, 1u << kPlayer);
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->point.x, -0.4f, 1e-4f);
    EXPECT_NEAR(side->normal.x, -1.0f, 1e-4f);
    auto cap = Physics::Raycast({0, 5, 10}, {0, -1, 0}, 100, 1u << kPlayer);
    ASSERT_TRUE(cap);
    EXPECT_NEAR(cap->point.y, 2.0f, 1e-4f) << "top of the capsule is centre + height / 2";

    GameObject* turned = Box("turned", {10, 1, 0}, {2, 2, 2}, kObstacle);
    // Turned by 45 degrees, the box points an upright edge at the ray. Half the diagonal of its 2
    // by 2 base is the square root of 2, about 1.414, so the hit lies at x = 8.586, and both faces
    // meeting there have a normal with an x part of about 0.707 in size.
    turned->transform()->SetRotation(math::Euler(0, 45, 0));
    auto diag = Physics::Raycast({5, 1, 0}, {1, 0, 0}, 100, 1u << kObstacle);
    ASSERT_TRUE(diag);
    EXPECT_NEAR(diag->point.x, 10 - std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(std::fabs(diag->normal.x), std::sqrt(0.5f), 1e-4f);
}

TEST_F(Arena, QueriesSeeTransformsMovedSinceTheLastStep) {
    // No frame runs between the change and the query, so the query itself has to pick up the new
    // pose: 7 - 0.25 = 6.75.
    wall->transform()->SetPosition({0, 1, 7});
    auto hit = Physics::Raycast({0, 1, 0.6f}, {0, 0, 1}, 100, 1u << kObstacle);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.z, 6.75f, 1e-4f);

    // A changed shape must be noticed in the same way as a changed pose. With a depth of 2 the
    // near face moves to 7 - 1 = 6.
    wall->GetComponent<BoxCollider>()->SetSize({4, 2, 2});
    hit = Physics::Raycast({0, 1, 0.6f}, {0, 0, 1}, 100, 1u << kObstacle);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.z, 6.0f, 1e-4f);
}

TEST_F(Arena, DisabledAndInactiveCollidersAreNotFound) {
    // Taking away the wall's collider uncovers the player behind it. Once the player is inactive
    // as well, nothing on the sight mask is left in the ray's path.
    wall->GetComponent<Collider>()->SetEnabled(false);
    auto hit = Physics::Raycast({0, 1, 0.6f}, {0, 0, 1}, 100, kSight);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject(), player);
    player->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 1, 0.6f}, {0, 0, 1}, 100, kSight));
    player->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 1, 0.6f}, {0, 0, 1}, 100, kSight));
}

TEST_F(Arena, OverlapSphereFindsTouchingCollidersByMaskInEnableOrder) {
    // Each name is followed by a space, hence the trailing spaces in the expected texts.
    auto names = [](const std::vector<Collider*>& cs) {
        std::string s;
        for (Collider* c : cs) s += c->gameObject()->name() + " ";
        return s;
    };
    // Reaches the enemy, the zone (its near face at 2.0) and the ground below.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 1, 1}, 1.0f)), "ground enemy zone ");
    EXPECT_EQ(names(Physics::OverlapSphere({0, 1, 1}, 1.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
              "ground enemy ");
    EXPECT_EQ(names(Physics::OverlapSphere({0, 1, 1}, 1.0f, 1u << kEnemy)), "enemy ");
    // The sphere's lowest point is 0.5 - 0.5 = 0, exactly the ground's top.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0.5f, 0}, 0.5f, 1u << kEnemy | 1u << kGround)), "ground enemy ")
        << "exactly touching the ground counts";
    // The capsule ends at y = 2 and the sphere reaches down to 3.05.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 3.1f, 10}, 0.05f, 1u << kPlayer)), "")
        << "above the capsule's top";
    EXPECT_EQ(names(Physics::OverlapSphere({0, 1, 10}, 0.1f, 1u << kPlayer)), "player ") << "inside counts";
}

TEST_F(Arena, ChildCollidersOfABodyAnswerForThemselvesAndNameTheirBody) {
    GameObject* crate = GameObject::Create("crate");
    crate->transform()->SetPosition({-10, 1, 0});
    auto* rb = crate->AddComponent<Rigidbody>();
    rb->SetIsKinematic(true);
    GameObject* lid = Box("lid", {-10, 2.5f, 0}, {1, 1, 1}, kObstacle);
    // Re-parenting keeps the lid where it stands in the world, 1.5 above the crate's centre. Its
    // top is then at 2.5 + 0.5 = 3.0, the point expected below.
    lid->transform()->SetParent(crate->transform());
    crate->SetLayer(kObstacle);
    crate->AddComponent<BoxCollider>();

    auto hit = Physics::Raycast({-10, 10, 0}, {0, -1, 0}, 100, 1u << kObstacle);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject(), lid);
    // The lid has no Rigidbody of its own: the hit names the lid as the object but the crate's
    // body as the one it belongs to.
    EXPECT_EQ(hit->rigidbody(), rb);
    EXPECT_NEAR(hit->point.y, 3.0f, 1e-4f);

    // The body moves, its parts follow.
    crate->transform()->SetPosition({-10, 4, 0});
    // Asked without a frame in between. The crate rose by 3, so the lid's top must now be at 3 + 3
    // = 6.
    hit = Physics::Raycast({-10, 10, 0}, {0, -1, 0}, 100, 1u << kObstacle);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 6.0f, 1e-4f);
    // The lid's underside is at 5.0, out of reach of this small sphere, so the single hit is the
    // crate's own box.
    EXPECT_EQ(Physics::OverlapSphere({-10, 4, 0}, 0.1f, 1u << kObstacle).size(), 1u);
}

TEST_F(Arena, ScaleOfTheHierarchyScalesTheShapes) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* ball = Ball("ball", {10, 5, 10}, 0.5f, kEnemy);
    ball->transform()->SetParent(parent->transform());
    // Set after re-parenting, so the local scale is exactly 1 and the whole factor of 2 comes from
    // the parent. The radius becomes 0.5 * 2 = 1: the near side is at 10 - 1 = 9 and the bounds
    // are 2 wide.
    ball->transform()->SetLocalScale({1, 1, 1});
    auto hit = Physics::Raycast({10, 5, 0}, {0, 0, 1}, 100, 1u << kEnemy);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.z, 9.0f, 1e-4f);
    Bounds b = ball->GetComponent<Collider>()->bounds();
    EXPECT_NEAR(b.size().x, 2.0f, 1e-4f);
}

TEST_F(Arena, TheLayerMatrixIsSymmetricAndChecked) {
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kEnemy, kPlayer));
    Physics::IgnoreLayerCollision(kEnemy, kPlayer);
    // Read with the layers swapped: one call has to set the pair in both directions, and the call
    // with false has to clear both.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(kPlayer, kEnemy));
    Physics::IgnoreLayerCollision(kEnemy, kPlayer, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(kPlayer, kEnemy));
    // Layer numbers run from 0 to 31. 40 is reported as an error in the log instead of being used.
    Physics::IgnoreLayerCollision(40, 1);
    EXPECT_TRUE(Log::Contains("between 0 and 31", LogLevel::Error));
}

TEST_F(Arena, DegenerateQueriesFindNothing) {
    // Rays without a direction or a length have no path to test and must return empty, not produce
    // a hit from a division by zero. A negative radius must be refused as such: its square is 1,
    // which would reach the enemy around the same point.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 0}, 100));
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 0));
    EXPECT_TRUE(Physics::OverlapSphere({0, 1, 0}, -1).empty());
}

}  // namespace
