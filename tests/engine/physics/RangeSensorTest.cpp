// The range sensor: what it detects, in which order, and the detect, lose and pulse events.
#include <string>
#include <vector>

#include "Scene.hpp"
#include "engine/physics/RangeSensor.hpp"

using namespace physics_test;

namespace {

// Puts a sensor with range 5 at the origin and writes its three events into one list of texts:
// "+name" for a find, "-name" for a loss, and "pulse". A single list makes the order between
// different events visible. Tests place zombies, run frames or pulse by hand, and compare the
// list.
struct Sensing : PhysicsTest {
    RangeSensor* sensor = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        PhysicsTest::SetUp();
        GameObject* eye = Ball("eye", {0, 0, 0}, 0.5f, kPlayer, true);  // its own collider is never seen
        sensor = eye->AddComponent<RangeSensor>();
        sensor->SetRange(5);
        sensor->SetPulseInterval(0.1f);
        sensor->SetTagFilter({"Enemy"});
        sensor->onDetected.Add([this](GameObject* go) { events.push_back("+" + go->name()); });
        sensor->onLostDetection.Add([this](GameObject* go) { events.push_back("-" + go->name()); });
        sensor->onPulse.Add([this] { events.push_back("pulse"); });
    }
    GameObject* Zombie(const std::string& name, Vector3 pos) {
        // The capsule is a trigger, so the sensor finds a zombie only while it accepts triggers.
        GameObject* go = Capsule(name, pos, 0.4f, 2, kEnemy, true);
        go->SetTag("Enemy");
        return go;
    }
    static std::string Names(const std::vector<GameObject*>& gos) {
        std::string s;
        for (GameObject* g : gos) s += g->name() + " ";
        return s;
    }
    // Hands over the events so far and leaves the list empty, so the next check sees just what
    // happened since.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    using V = std::vector<std::string>;
};

TEST_F(Sensing, DetectsFilteredObjectsNearestFirstWithEvents) {
    Zombie("far", {4, 0, 0});
    Zombie("near", {0, 0, 2});
    Zombie("away", {9, 0, 0});
    GameObject* crate = Box("crate", {1, 0, 0}, {1, 1, 1}, kEnemy);  // in range, wrong tag
    crate->SetTag("Untagged");
    Loop::Frame();
    // "far" was created before "near", so the order comes from distance, not creation. "away" at 9
    // lies outside the range of 5.
    EXPECT_EQ(Names(sensor->GetDetected()), "near far ");
    EXPECT_EQ(sensor->GetNearest()->name(), "near");
    EXPECT_EQ(Take(), (V{"+near", "+far", "pulse"}));
}

TEST_F(Sensing, PulsesOnItsIntervalAndReportsLossesBeforeFinds) {
    GameObject* a = Zombie("a", {2, 0, 0});
    Loop::Frame();
    EXPECT_EQ(Take(), (V{"+a", "pulse"}));
    Loop::RunFrames(4);  // 0.08 s: no pulse yet
    EXPECT_TRUE(Take().empty());
    // A frame lasts 0.02 s, so the fifth one after the first pulse completes the interval of 0.1
    // s.
    Loop::Frame();
    EXPECT_EQ(Take(), (V{"pulse"}));

    // Leaves the range between two pulses: the loss is reported with the next pulse, ahead of the
    // new find.
    a->transform()->SetPosition({8, 0, 0});
    Zombie("b", {0, 0, -3});
    Loop::RunFrames(5);
    EXPECT_EQ(Take(), (V{"-a", "+b", "pulse"}));
    EXPECT_EQ(Names(sensor->GetDetected()), "b ");
}

TEST_F(Sensing, AnEmptyFilterSeesEveryTagButTheLayerMaskStillHolds) {
    sensor->SetTagFilter({});
    sensor->SetDetectsOnLayers(1u << kObstacle);
    Box("wall", {1, 0, 0}, {1, 1, 1}, kObstacle);
    Zombie("z", {0, 0, 1});
    // Pulses by hand, so the new filters take effect without waiting for a frame or the interval.
    sensor->Pulse();
    EXPECT_EQ(Names(sensor->GetDetected()), "wall ");
    sensor->SetDetectsOnLayers(Physics::AllLayers);
    sensor->SetDetectsTriggers(false);
    sensor->Pulse();
    EXPECT_EQ(Names(sensor->GetDetected()), "wall ") << "the zombie's trigger capsule is ignored";
}

TEST_F(Sensing, ADestroyedObjectIsLostAtOnceWhileItStillExists) {
    GameObject* z = Zombie("z", {1, 0, 0});
    // Reads the tag inside the event, which works only if the loss is announced before the object
    // is gone.
    sensor->onLostDetection.Add([](GameObject* go) { EXPECT_EQ(go->tag(), "Enemy"); });
    Loop::Frame();
    Take();
    Destroy(z);
    Loop::Frame();
    // No "pulse" in the list: the loss came from the destruction itself, not from the next scan.
    EXPECT_EQ(Take(), (V{"-z"}));
    EXPECT_EQ(sensor->detectedCount(), 0u);
}

TEST_F(Sensing, DisablingTheSensorLosesEverythingAndStopsPulses) {
    Zombie("z", {1, 0, 0});
    Loop::Frame();
    Take();
    sensor->SetEnabled(false);
    // Checked before a frame runs, so the losses must be reported from within SetEnabled.
    EXPECT_EQ(Take(), (V{"-z"}));
    Loop::RunFrames(20);
    EXPECT_TRUE(Take().empty());
    sensor->SetEnabled(true);
    // One frame is enough: an enabled sensor pulses at once and finds the zombie anew, without
    // first waiting out an interval.
    Loop::Frame();
    EXPECT_EQ(Take(), (V{"+z", "pulse"}));
}

TEST_F(Sensing, TheRangeCanShrinkToNothing) {
    Zombie("z", {1, 0, 0});
    sensor->SetRange(0);
    sensor->Pulse();
    EXPECT_EQ(sensor->detectedCount(), 0u);
    // The zombie's centre at 1 is still out of range; touching its surface at 1 - 0.4 = 0.6 is
    // enough.
    sensor->SetRange(0.7f);  // reaches the capsule's side at x = 0.6
    sensor->Pulse();
    EXPECT_EQ(sensor->detectedCount(), 1u);
}

}  // namespace
