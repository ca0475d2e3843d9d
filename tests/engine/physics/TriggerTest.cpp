// Trigger contacts: enter, stay and exit on both objects, and the exits that keep counters honest when
// a collider inside is disabled, deactivated or destroyed.
#include <string>
#include <vector>

#include "Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/SphereCollider.hpp"

using namespace physics_test;

namespace {

// Every Recorder appends here, so the order of entries is the order in which the two sides were
// called.
std::vector<std::string> g_log;

// Writes "<own object>.<Enter|Stay|Exit>(<other object>)".
class Recorder : public Component {
public:
    void OnTriggerEnter(Collider* other) override { Note("Enter", other); }
    void OnTriggerStay(Collider* other) override { Note("Stay", other); }
    void OnTriggerExit(Collider* other) override { Note("Exit", other); }

private:
    void Note(const char* what, Collider* other) {
        // The text is built during the callback, while both objects can still be read, so an entry
        // stays valid after its object is destroyed.
        g_log.push_back(gameObject()->name() + "." + what + "(" + other->gameObject()->name() + ")");
    }
};

// Counts "Player"-tagged colliders inside, the way a zone holding the player would.
class Counter : public Component {
public:
    void OnTriggerEnter(Collider* other) override {
        if (other->CompareTag("Player")) ++inside;
    }
    void OnTriggerExit(Collider* other) override {
        if (other->CompareTag("Player")) --inside;
    }
    // Nothing clamps the count, so a missed exit leaves it above zero and a doubled one takes it
    // below.
    int inside = 0;
};

// The zone is a trigger box reaching from -1 to 1 on each axis. The walker is a solid ball of
// radius 0.5 that starts at x = 5, well clear of it, so a test begins without contacts and moves
// the walker in when it wants one.
struct Triggers : PhysicsTest {
    GameObject* zone = nullptr;
    GameObject* walker = nullptr;

    void SetUp() override {
        PhysicsTest::SetUp();
        // The log is a global that outlives each test, so entries from an earlier one must go
        // first.
        g_log.clear();
        zone = Box("zone", {0, 0, 0}, {2, 2, 2}, 0, true);
        zone->AddComponent<Recorder>();
        walker = Ball("walker", {5, 0, 0}, 0.5f);
        walker->AddComponent<Recorder>();
        walker->SetTag("Player");
    }
    // Hands over the entries and leaves the log empty, so each check sees only what happened since
    // the last call.
    std::vector<std::string> Take() { return std::exchange(g_log, {}); }
    using V = std::vector<std::string>;
};

TEST_F(Triggers, EnterStayAndExitReachBothObjectsOncePerStep) {
    Loop::Frame();
    EXPECT_TRUE(Take().empty());

    walker->transform()->SetPosition({1.2f, 0, 0});  // touches the zone's face at x = 1
    Loop::Frame();
    EXPECT_EQ(Take(), (V{"zone.Enter(walker)", "walker.Enter(zone)"}));
    Loop::Frame();
    EXPECT_EQ(Take(), (V{"zone.Stay(walker)", "walker.Stay(zone)"}));
    // Three frames are three steps, and each step logs one Stay per side: 3 * 2 = 6.
    Loop::RunFrames(3);
    EXPECT_EQ(Take().size(), 6u);

    // The ball's near side is now at 1.6 - 0.5 = 1.1, just past the face at 1. At 1.2 it was at
    // 0.7, inside.
    walker->transform()->SetPosition({1.6f, 0, 0});
    Loop::Frame();
    EXPECT_EQ(Take(), (V{"zone.Exit(walker)", "walker.Exit(zone)"}));
    Loop::Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(Triggers, NoStepNoEvents) {
    // Paused: no fixed steps run, so contacts wait.
    Time::SetTimeScale(0);
    // Moving the transform raises nothing by itself; the overlap is found by the next fixed step,
    // which gives the two Enters once time runs again.
    walker->transform()->SetPosition({0, 0, 0});
    Loop::RunFrames(3);
    EXPECT_TRUE(Take().empty());
    Time::SetTimeScale(1);
    Loop::Frame();
    EXPECT_EQ(Take().size(), 2u);
}

TEST_F(Triggers, LeavingByDisableDeactivateOrDestroyRaisesTheExitAtOnce) {
    enum class Leave { DisableCollider, DeactivateObject, DestroyObject };
    struct Case {
        const char* what;
        Leave how;
        V expected;
    };
    // With only the collider disabled, both objects are still active and both hear the exit. A
    // deactivated or destroyed walker hears nothing, so the zone alone logs it.
    const Case cases[] = {
        {"collider disabled", Leave::DisableCollider, {"zone.Exit(walker)", "walker.Exit(zone)"}},
        {"object deactivated", Leave::DeactivateObject, {"zone.Exit(walker)"}},
        {"object destroyed", Leave::DestroyObject, {"zone.Exit(walker)"}},
    };
    for (const Case& c : cases) {
        GameObject* w = Ball("walker", {0, 0, 0}, 0.5f);
        w->AddComponent<Recorder>();
        Loop::Frame();
        // Drops the Enter entries, so that only the exit is left to compare.
        Take();
        switch (c.how) {
            case Leave::DisableCollider: w->GetComponent<Collider>()->SetEnabled(false); break;
            case Leave::DeactivateObject: w->SetActive(false); break;
            case Leave::DestroyObject: DestroyImmediate(w); break;
        }
        // No frame has run since the switch, so the exit must have been raised inside the call
        // itself.
        EXPECT_EQ(Take(), c.expected) << c.what;
        Loop::Frame();
        EXPECT_TRUE(Take().empty()) << c.what << ": nothing after the exit";
        // The destroyed case has no object left, and its pointer must not be used again.
        if (c.how != Leave::DestroyObject) DestroyImmediate(w);
        Take();
    }
}

TEST_F(Triggers, ACounterNeverDriftsThroughEveryWayOfLeaving) {
    auto* counter = zone->AddComponent<Counter>();
    walker->transform()->SetPosition({0, 0, 0});
    Loop::Frame();
    EXPECT_EQ(counter->inside, 1);

    walker->GetComponent<Collider>()->SetEnabled(false);
    // Checked before any frame: disabling raises the exit at once, while enabling again needs a
    // step before the overlap counts as a new enter.
    EXPECT_EQ(counter->inside, 0);
    walker->GetComponent<Collider>()->SetEnabled(true);
    Loop::Frame();
    EXPECT_EQ(counter->inside, 1);

    walker->SetActive(false);
    EXPECT_EQ(counter->inside, 0);
    walker->SetActive(true);
    Loop::Frame();
    EXPECT_EQ(counter->inside, 1);

    // The zone turns off while the player is inside, then on again.
    zone->GetComponent<Collider>()->SetEnabled(false);
    // The zone's own collider went off, yet its object is still active, so its Counter gets the
    // exit.
    EXPECT_EQ(counter->inside, 0);
    zone->GetComponent<Collider>()->SetEnabled(true);
    Loop::Frame();
    EXPECT_EQ(counter->inside, 1);

    Destroy(walker);  // at the end of this frame, tag still readable in the exit
    Loop::Frame();
    EXPECT_EQ(counter->inside, 0);
    // Further steps must not repeat the exit, which would take the count to -1.
    Loop::RunFrames(2);
    EXPECT_EQ(counter->inside, 0);
}

// Both colliders are triggers, and the ball spans x = 0 to 1 inside the zone. They form one pair,
// so each object hears a single Enter and not one per trigger.
TEST_F(Triggers, TwoTriggersMeetOnce) {
    GameObject* other = Ball("other", {0.5f, 0, 0}, 0.5f, 0, true);
    other->AddComponent<Recorder>();
    Loop::Frame();
    EXPECT_EQ(Take(), (V{"zone.Enter(other)", "other.Enter(zone)"}));
}

TEST_F(Triggers, ATriggerNeverMeetsItsOwnObject) {
    // The zone now carries a solid sphere and a second trigger box besides its first trigger, and
    // none of them may pair up with another.
    zone->AddComponent<SphereCollider>()->SetRadius(0.5f);
    zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
    Loop::Frame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(Triggers, IgnoredLayerPairsRaiseNothing) {
    walker->SetLayer(kEnemy);
    zone->SetLayer(kEnemy);
    Physics::IgnoreLayerCollision(kEnemy, kEnemy);
    walker->transform()->SetPosition({0, 0, 0});
    Loop::Frame();
    EXPECT_TRUE(Take().empty());
    // Passing false lets the pair meet again. The two already overlap, so the next step reports it
    // as a fresh Enter on both sides.
    Physics::IgnoreLayerCollision(kEnemy, kEnemy, false);
    Loop::Frame();
    EXPECT_EQ(Take().size(), 2u);
}

// Turns the other collider off as soon as it enters.
class Slammer : public Component {
public:
    // This runs in the middle of the pair's Enter, before the other object has been told.
    void OnTriggerEnter(Collider* other) override { other->SetEnabled(false); }
};

TEST_F(Triggers, AHandlerThatDisablesTheOtherColliderEndsThePairCleanly) {
    zone->AddComponent<Slammer>();
    auto* counter = zone->AddComponent<Counter>();
    walker->transform()->SetPosition({0, 0, 0});
    Loop::Frame();
    // The count is back at zero only if the Counter, added after the Slammer, hears as many exits
    // as enters.
    EXPECT_EQ(counter->inside, 0);
    // The walker's side never heard the enter, so it hears no exit either.
    EXPECT_EQ(Take(), (V{"zone.Enter(walker)", "zone.Exit(walker)"}));
    Loop::RunFrames(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(Triggers, DisabledComponentsStillHearTheirObjectsContacts) {
    auto* counter = zone->AddComponent<Counter>();
    // The enabled flag of a component does not hold back contact callbacks; only the collider and
    // the object's active state matter here.
    counter->SetEnabled(false);
    walker->transform()->SetPosition({0, 0, 0});
    Loop::Frame();
    EXPECT_EQ(counter->inside, 1);
}

TEST_F(Triggers, ATriggerOnABodyIgnoresTheBodysOwnParts) {
    GameObject* car = Box("car", {10, 0, 0}, {2, 1, 4}, 0);
    car->AddComponent<Rigidbody>()->SetIsKinematic(true);
    car->AddComponent<Recorder>();
    GameObject* sensor = Ball("sensor", {10, 0, 1}, 1.0f, 0, true);
    // As a child of the car, the sensor belongs to the car's body, so its overlap with the car's
    // box raises nothing on either side.
    sensor->transform()->SetParent(car->transform());
    sensor->AddComponent<Recorder>();
    Loop::Frame();
    EXPECT_TRUE(Take().empty());
    // A stranger still counts.
    walker->transform()->SetPosition({10, 0, 1.5f});
    Loop::Frame();
    V log = Take();
    // The walker can touch the car as well and logs its own side, so the test looks for this one
    // entry instead of comparing the whole log.
    EXPECT_NE(std::find(log.begin(), log.end(), "sensor.Enter(walker)"), log.end());
}

}  // namespace
