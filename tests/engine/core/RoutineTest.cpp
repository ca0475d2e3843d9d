/*
 * Drives coroutines frame by frame through the engine loop and checks when they resume and what
 * ends them. The small routines up front leave their trace through a pointer, as a frame number, a
 * list of strings or a tick counter, and the tests compare that trace after a set number of
 * frames. A started routine runs at once up to its first wait, so tick counts include one step
 * made before the first frame.
 */
#include <string>
#include <vector>

#include "EngineTest.hpp"

using namespace engine;

namespace {

struct Host : Component {};

// Stores the frame in which the wait ended. A caller that starts with 0 can read 0 as still
// waiting, because the first loop frame is number 1.
Routine WaitScaled(float s, int* done) {
    co_await WaitForSeconds{s};
    *done = Time::frameCount();
}

Routine WaitReal(float s, int* done) {
    co_await WaitForSecondsRealtime{s};
    *done = Time::frameCount();
}

Routine Steps(std::vector<std::string>* log) {
    log->push_back("begin");
    co_await NextFrame{};
    log->push_back("frame " + std::to_string(Time::frameCount()));
    co_await WaitForFixedUpdate{};
    log->push_back(Time::inFixedTimeStep() ? "fixed" : "not fixed");
    co_await WaitUntil{[log] { return log->size() >= 4; }};
    log->push_back("until");
}

Routine Inner(std::vector<std::string>* log) {
    log->push_back("inner begin");
    co_await NextFrame{};
    log->push_back("inner end");
}

Routine Outer(std::vector<std::string>* log) {
    log->push_back("outer begin");
    co_await Inner(log);
    log->push_back("outer end");
}

Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}

struct RoutineTest : EngineTest {
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

TEST_F(RoutineTest, ScaledWaitStallsAtTimeScaleZeroRealTimeWaitGoesOn) {
    int scaled = 0, real = 0;
    host->StartCoroutine(WaitScaled(0.5f, &scaled));
    host->StartCoroutine(WaitReal(0.5f, &real));
    Time::SetTimeScale(0);
    Loop::RunFrames(60);
    EXPECT_EQ(scaled, 0);
    EXPECT_GT(real, 0);
    // With frames of 1/60 s, half a second takes 30 of them, so 32 leaves two to spare.
    EXPECT_LE(real, 32);
    Time::SetTimeScale(1);
    Loop::RunFrames(40);
    // The first 60 frames ran at time scale 0, so a number above 60 proves the wait ended only
    // after the scale was back at 1.
    EXPECT_GT(scaled, 60);
}

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenResumesByKind) {
    std::vector<std::string> log;
    host->StartCoroutine(Steps(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    Loop::Frame();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "frame 1");
    Loop::Frame();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[2], "fixed");
    Loop::Frame();
    EXPECT_EQ(log.size(), 3u);  // the predicate needs 4 entries; it never becomes true by itself
    log.push_back("poke");
    Loop::Frame();
    EXPECT_EQ(log.back(), "until");
}

TEST_F(RoutineTest, AwaitingARoutineRunsItInPlace) {
    std::vector<std::string> log;
    host->StartCoroutine(Outer(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer begin", "inner begin"}));
    Loop::Frame();
    // One frame finishes both: the end of the inner routine resumes the outer one without a
    // further wait.
    EXPECT_EQ(log, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
}

TEST_F(RoutineTest, StopsWhenOwnerDeactivatedOrDestroyedOrByHandle) {
    int a = 0, b = 0, c = 0;
    GameObject* other = GameObject::Create("other");
    Host* h2 = other->AddComponent<Host>();
    Host* h3 = GameObject::Create("third")->AddComponent<Host>();
    host->StartCoroutine(Forever(&a));
    h2->StartCoroutine(Forever(&b));
    RoutineHandle hc = h3->StartCoroutine(Forever(&c));
    Loop::Frame();
    host->gameObject()->SetActive(false);
    Destroy(other);
    h3->StopCoroutine(hc);
    EXPECT_FALSE(Routines::IsRunning(hc));
    // Both counters stand at 2 here, one tick from the start and one from frame 1. Deactivating
    // and stopping by handle must take effect at once, unlike Destroy.
    int a0 = a, c0 = c;
    Loop::RunFrames(3);
    EXPECT_EQ(a, a0);
    EXPECT_EQ(c, c0);
    EXPECT_EQ(b, 3);  // ran in frame 1 and in the frame of the Destroy call, not after
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentAloneKeepsItsRoutines) {
    int a = 0;
    host->StartCoroutine(Forever(&a));
    host->SetEnabled(false);
    Loop::RunFrames(2);
    // One tick at the start plus one in each of the two frames.
    EXPECT_EQ(a, 3);
}

TEST_F(RoutineTest, CannotStartOnInactiveObject) {
    int a = 0;
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->StartCoroutine(Forever(&a)));
    // Zero also shows that calling Forever only creates the routine: its body counts before its
    // first wait, so it never began.
    EXPECT_EQ(a, 0);
    EXPECT_TRUE(Log::Contains("is inactive", LogLevel::Error));
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
    struct SelfDestruct : Component {
        Routine Run() {
            co_await NextFrame{};
            // The component goes away while its own member routine is still executing, so the body
            // must not touch its members after this; the next wait has to be its end.
            DestroyImmediate(gameObject());
            co_await NextFrame{};
            ADD_FAILURE() << "resumed after its owner was destroyed";
        }
    };
    GameObject* go = GameObject::Create("x");
    auto* s = go->AddComponent<SelfDestruct>();
    s->StartCoroutine(s->Run());
    // Taken in time: the routine has only reached its first wait, so the object still lives.
    Ref<GameObject> ref(go);
    Loop::RunFrames(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineWithALogLine) {
    auto thrower = []() -> Routine {
        // Waiting first makes the throw happen inside the loop rather than inside StartCoroutine.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    host->StartCoroutine(thrower());
    Loop::RunFrames(2);
    EXPECT_TRUE(Log::Contains("boom", LogLevel::Error));
    EXPECT_EQ(Routines::Count(), 0u);
}

}  // namespace
