/*
 * Checks what an event does when its list of handlers changes while it is being invoked, and that
 * a handler tied to a component goes away with it.
 */
#include <vector>

#include "EngineTest.hpp"

using namespace engine;

namespace {

using EventTest = EngineTest;

TEST_F(EventTest, HandlerRemovingItselfAndAnotherDuringInvoke) {
    Event<int> e;
    std::vector<int> calls;
    ListenerId a = 0, b = 0;
    // The ids are captured by reference because they are assigned only after the lambdas exist.
    a = e.Add([&](int v) {
        calls.push_back(1);
        e.Remove(a);
        e.Remove(b);
    });
    b = e.Add([&](int v) { calls.push_back(2); });
    e.Add([&](int v) { calls.push_back(v); });
    e.Invoke(3);
    // The first handler has removed the second before its turn, so 2 is missing, while the third
    // still runs and records the argument 3.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    calls.clear();
    e.Invoke(4);
    EXPECT_EQ(calls, (std::vector<int>{4}));
    EXPECT_EQ(e.Count(), 1u);
}

TEST_F(EventTest, HandlerAddedDuringInvokeRunsNextTime) {
    Event<> e;
    int added = 0;
    e.Add([&] { e.Add([&] { ++added; }); });
    e.Invoke();
    EXPECT_EQ(added, 0);
    e.Invoke();
    EXPECT_EQ(added, 1);
}

TEST_F(EventTest, OwnedHandlersDieWithTheirOwner) {
    struct C : Component {};
    GameObject* go = GameObject::Create("owner");
    C* c = go->AddComponent<C>();
    Event<> e;
    int n = 0;
    e.Add(c, [&] { ++n; });
    e.Invoke();
    // Destroying the object takes its component along, so the second invoke leaves n at 1.
    DestroyImmediate(go);
    e.Invoke();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(e.Empty());
}

TEST_F(EventTest, ClearDuringInvokeStopsTheRest) {
    Event<> e;
    int n = 0;
    e.Add([&] {
        ++n;
        e.Clear();
    });
    e.Add([&] { ++n; });
    e.Invoke();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(e.Empty());
}

}  // namespace
