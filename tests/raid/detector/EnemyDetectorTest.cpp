// The player's target choice as enemies come into the detector's sphere, move, leave, die and go, over
// real trigger contacts.
#include <gtest/gtest.h>

#include "EngineTest.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RangeSensor.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "raid/characters/EnemyDetector.hpp"
#include "raid/characters/IEnemyDetector.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"

using engine::Vector3;

namespace {

// An enemy with nothing but its base behaviour.
class TestEnemy final : public BaseEnemyBehavior {
public:
    void OnAnimatorCallback(EnemyCallbackType) override {}
    void Attack() override {}
};

// Stands in for the player character: records what it is told.
class Listener final : public engine::Component, public IEnemyDetector {
public:
    void OnCloseEnemyChanged(BaseEnemyBehavior* enemy) override { told.push_back(enemy); }
    std::vector<BaseEnemyBehavior*> told;
};

}  // namespace

class EnemyDetectorTest : public EngineTest {
protected:
    // The character at the origin with its detector (radius 5, pulsing every 0.1 s) as a child.
    void SetUp() override {
        EngineTest::SetUp();
        character = engine::GameObject::Create("[CHARACTER]");
        listener = character->AddComponent<Listener>();
        engine::GameObject* go = engine::GameObject::Create("Enemy Detector", character->transform());
        auto* trigger = go->AddComponent<engine::SphereCollider>();
        trigger->SetIsTrigger(true);
        sensor = go->AddComponent<engine::RangeSensor>();
        sensor->SetPulseInterval(0.1f);
        sensor->SetTagFilter({"Enemy"});
        detector = go->AddComponent<EnemyDetector>();
        detector->Init(listener);
        detector->SetRadius(5);
    }

    // A living enemy (a unit sphere collider on an object tagged "Enemy") at `at`.
    TestEnemy* Enemy(const char* name, Vector3 at, bool tagged = true) {
        engine::GameObject* go = engine::GameObject::Create(name);
        if (tagged) go->SetTag("Enemy");
        go->transform()->SetPosition(at);
        go->AddComponent<engine::SphereCollider>();
        auto* enemy = go->AddComponent<TestEnemy>();
        enemy->Init();
        return enemy;
    }
    static void Place(BaseEnemyBehavior* enemy, Vector3 at) { enemy->transform()->SetPosition(at); }
    // Long enough for a physics step and a sensor pulse.
    static void Step() { engine::Loop::RunFrames(7); }
    void ExpectTold(std::vector<BaseEnemyBehavior*> expected) {
        EXPECT_EQ(listener->told, expected);
        listener->told.clear();
    }

    engine::GameObject* character = nullptr;
    Listener* listener = nullptr;
    engine::RangeSensor* sensor = nullptr;
    EnemyDetector* detector = nullptr;
};

TEST_F(EnemyDetectorTest, TheClosestLivingEnemyIsChosenAsEnemiesComeAndGo) {
    TestEnemy* a = Enemy("A", {12, 0, 0});
    TestEnemy* b = Enemy("B", {0, 0, 12});
    Step();
    ExpectTold({});

    Place(a, {4, 0, 0});
    Step();
    ExpectTold({a});
    Place(b, {0, 0, 2});
    Step();
    ExpectTold({b});
    EXPECT_EQ(detector->DetectedEnemies(), (std::vector<BaseEnemyBehavior*>{a, b}));

    Place(b, {0, 0, 12});
    Step();
    ExpectTold({a});
    Place(a, {20, 0, 0});
    Step();
    ExpectTold({nullptr});
    EXPECT_EQ(detector->ClosestEnemy(), nullptr);
    EXPECT_EQ(detector->DetectedEnemiesCount(), 0);
}

TEST_F(EnemyDetectorTest, MovingEnemiesAreRankedAgainOnThePulse) {
    TestEnemy* a = Enemy("A", {4, 0, 0});
    TestEnemy* b = Enemy("B", {0, 0, 2});
    Step();
    ExpectTold({a, b});  // in the order they came, within one step
    Place(b, {0, 0, 4.5f});
    Place(a, {1, 0, 0});
    Step();
    ExpectTold({a});
}

TEST_F(EnemyDetectorTest, OnATieTheEarlierArrivalStays) {
    TestEnemy* a = Enemy("A", {3, 0, 0});
    Step();
    ExpectTold({a});
    Enemy("B", {-3, 0, 0});
    Step();
    ExpectTold({});
    EXPECT_EQ(detector->ClosestEnemy(), a);
}

TEST_F(EnemyDetectorTest, TheDeadAreNeverChosen) {
    TestEnemy* a = Enemy("A", {4, 0, 0});
    TestEnemy* b = Enemy("B", {0, 0, 2});
    Step();
    ExpectTold({a, b});
    b->TakeDamage(1e9f, {}, {});
    ExpectTold({a});  // at once, from the death
    Step();
    ExpectTold({});  // the body still inside is never picked again
    a->OnDeath();
    ExpectTold({nullptr});

    TestEnemy* body = Enemy("Body", {10, 0, 0});
    body->OnDeath();
    Place(body, {1, 0, 0});  // a body that comes in dead
    Step();
    ExpectTold({});
    EXPECT_EQ(detector->ClosestEnemy(), nullptr);
}

TEST_F(EnemyDetectorTest, OnlyTaggedObjectsWithAnEnemyAreCandidates) {
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->SetTag("Enemy");
    crate->AddComponent<engine::SphereCollider>();
    crate->transform()->SetPosition({1, 0, 0});
    Enemy("Untagged", {2, 0, 0}, /*tagged=*/false);
    Step();
    ExpectTold({});
    EXPECT_EQ(detector->DetectedEnemiesCount(), 0);
}

TEST_F(EnemyDetectorTest, ADestroyedTargetIsNoTarget) {
    TestEnemy* a = Enemy("A", {3, 0, 0});
    TestEnemy* b = Enemy("B", {4, 0, 0});
    Step();
    ExpectTold({a});
    engine::Destroy(a->gameObject());
    engine::Loop::Frame();
    ExpectTold({b});
    engine::DestroyImmediate(b->gameObject());
    ExpectTold({nullptr});
    EXPECT_EQ(detector->ClosestEnemy(), nullptr);
    Step();
    ExpectTold({});
}

TEST_F(EnemyDetectorTest, TheTriggerAlwaysMatchesTheSensor) {
    character->transform()->SetLocalScale(Vector3(2.0f));
    detector->SetRadius(8);
    auto* trigger = detector->GetComponent<engine::SphereCollider>();
    EXPECT_FLOAT_EQ(sensor->range(), 8.0f);
    EXPECT_FLOAT_EQ(detector->DetectorRadius(), 8.0f);
    EXPECT_FLOAT_EQ(trigger->radius() * 2.0f, 8.0f) << "the sphere is scaled with the character";
    TestEnemy* a = Enemy("A", {7, 0, 0});
    Step();
    ExpectTold({a});
    detector->SetRadius(0);  // the character's reset: every enemy leaves
    Step();
    ExpectTold({nullptr});
}

TEST_F(EnemyDetectorTest, AnAnnouncedEnemyCountsWithinTheRadiusOnly) {
    TestEnemy* boss = Enemy("Boss", {3, 0, 0});
    boss->GetComponent<engine::SphereCollider>()->SetEnabled(false);  // still in the air: no hit box yet
    TestEnemy* far = Enemy("Far", {30, 0, 0});
    far->GetComponent<engine::SphereCollider>()->SetEnabled(false);
    detector->TryAddClosestEnemy(far);
    ExpectTold({});
    detector->TryAddClosestEnemy(boss);
    ExpectTold({boss});
    detector->TryAddClosestEnemy(boss);  // again on landing: no news
    ExpectTold({});
    Place(boss, {15, 0, 0});
    Step();
    ExpectTold({nullptr});
    EXPECT_EQ(detector->DetectedEnemiesCount(), 0);
}

TEST_F(EnemyDetectorTest, ReloadForgetsQuietlyAndFindsThoseStillInside) {
    TestEnemy* a = Enemy("A", {3, 0, 0});
    Step();
    ExpectTold({a});
    detector->Reload();
    EXPECT_EQ(detector->ClosestEnemy(), nullptr);
    EXPECT_EQ(detector->DetectedEnemiesCount(), 0);
    ExpectTold({});
    Step();
    ExpectTold({a});
}

TEST_F(EnemyDetectorTest, TheTargetIsReportedAgainWhenTheCharacterComesBack) {
    TestEnemy* a = Enemy("A", {3, 0, 0});
    Step();
    ExpectTold({a});
    // Disabled without the detector switched off: the character dropped its target and ignores news.
    detector->ReportClosestEnemy();
    ExpectTold({a});

    // Switched off with the character (death) and on again (revive).
    detector->gameObject()->SetActive(false);
    ExpectTold({});  // the character, dead, clears its own target
    EXPECT_EQ(detector->ClosestEnemy(), nullptr);
    Step();
    detector->gameObject()->SetActive(true);
    Step();
    ExpectTold({a});
}

TEST_F(EnemyDetectorTest, AListenerThatIsGoneIsNotCalled) {
    engine::GameObject* other = engine::GameObject::Create("Other");
    auto* gone = other->AddComponent<Listener>();
    detector->Init(gone);
    engine::DestroyImmediate(other);
    Enemy("A", {3, 0, 0});
    Step();  // would call the destroyed listener
    EXPECT_EQ(detector->DetectedEnemiesCount(), 1);
}
