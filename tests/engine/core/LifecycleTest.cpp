/*
 * Pins down when components get their lifecycle calls and in which order. Probe components append
 * a tagged entry to one shared list, and a test creates or switches objects, runs frames through
 * Loop and takes the list to compare it with the expected sequence. Taking also empties the list,
 * so each comparison covers only what happened since the last one. Further tests cover lookups of
 * inactive objects, the hook mask of a component and the focus and quit messages.
 */
#include <string>
#include <vector>

#include "EngineTest.hpp"

using namespace engine;

namespace {

// Shared by all probes and outlives a single test, so the fixture clears it before each one.
std::vector<std::string> g_calls;

// Records each hook as tag and hook name, which lets one list show the order across several
// objects.
class Probe : public Component {
public:
    explicit Probe(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { g_calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag_ + ".Start"); }
    void Update() override { g_calls.push_back(tag_ + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag_ + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

class Early : public Probe {
public:
    // Lower values run first; a plain Probe, which declares none, comes between -999 and 100.
    static constexpr int ExecutionOrder = -999;
    using Probe::Probe;
};

class Late : public Probe {
public:
    static constexpr int ExecutionOrder = 100;
    using Probe::Probe;
};

// Creates a probe on another object from its own Update.
class Spawner : public Component {
public:
    // Acts on the first update only; otherwise each frame would add another child and its calls.
    void Update() override {
        if (spawned) return;
        spawned = true;
        GameObject::Create("child")->AddComponent<Probe>("spawned");
    }
    bool spawned = false;
};

class Idle : public Component {};

struct LifecycleTest : EngineTest {
    void SetUp() override {
        // The base fixture is set up first, and whatever its set-up may record is then cleared
        // away.
        EngineTest::SetUp();
        g_calls.clear();
    }
    // Hands out the recorded calls and leaves an empty list behind.
    std::vector<std::string> Take() { return std::exchange(g_calls, {}); }
};

using V = std::vector<std::string>;

TEST_F(LifecycleTest, AwakeAndOnEnableRunAtOnceStartBeforeFirstUpdate) {
    GameObject::Create("a")->AddComponent<Probe>("a");
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
    Loop::Frame();
    EXPECT_EQ(Take(), (V{"a.Start", "a.Update", "a.LateUpdate"}));
    Loop::Frame();
    EXPECT_EQ(Take(), (V{"a.Update", "a.LateUpdate"}));
}

// Objects are created in the reverse of the expected order, so creation order cannot make this
// pass. Awake and OnEnable run as a pair per component, whereas Start, Update and LateUpdate each
// go through all components before the next hook begins.
TEST_F(LifecycleTest, ExecutionOrderSortsEveryHookAcrossObjects) {
    {
        // Holds back Awake and OnEnable until the scope closes; without it each AddComponent would
        // run them at once, in creation order.
        BuildScope scope;
        GameObject::Create("l")->AddComponent<Late>("late");
        GameObject::Create("n")->AddComponent<Probe>("normal");
        GameObject::Create("e")->AddComponent<Early>("early");
    }
    EXPECT_EQ(Take(), (V{"early.Awake", "early.OnEnable", "normal.Awake", "normal.OnEnable", "late.Awake",
                         "late.OnEnable"}));
    Loop::Frame();
    EXPECT_EQ(Take(), (V{"early.Start", "normal.Start", "late.Start", "early.Update", "normal.Update",
                         "late.Update", "early.LateUpdate", "normal.LateUpdate", "late.LateUpdate"}));
}

// The child wakes inside the spawner's Update, but gets neither Start nor Update nor LateUpdate in
// that same frame.
TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    GameObject::Create("s")->AddComponent<Spawner>();
    Loop::Frame();
    EXPECT_EQ(Take(), (V{"spawned.Awake", "spawned.OnEnable"}));
    Loop::Frame();
    EXPECT_EQ(Take(), (V{"spawned.Start", "spawned.Update", "spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* go = GameObject::Create("a");
    go->SetActive(false);
    // Adding to an inactive object records nothing, not even Awake, until the object is activated.
    go->AddComponent<Probe>("a");
    Loop::Frame();
    EXPECT_TRUE(Take().empty());
    go->SetActive(true);
    EXPECT_EQ(Take(), (V{"a.Awake", "a.OnEnable"}));
    go->SetActive(false);
    EXPECT_EQ(Take(), (V{"a.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButGetsNoUpdate) {
    GameObject* go = GameObject::Create("a");
    // Kept on the heap so that the delete below can end it in mid-test, after the probe has been
    // disabled but before it wakes.
    BuildScope* scope = new BuildScope;
    Probe* p = go->AddComponent<Probe>("a");
    p->SetEnabled(false);
    delete scope;
    EXPECT_EQ(Take(), (V{"a.Awake"}));
    Loop::Frame();
    EXPECT_TRUE(Take().empty());
    p->SetEnabled(true);
    Loop::Frame();
    // Start was held back along with the updates while the component was disabled, and Awake is
    // not repeated.
    EXPECT_EQ(Take(), (V{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildren) {
    GameObject* parent = GameObject::Create("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Probe>("c");
    // Discards the calls from creation, so that only those caused by the parent follow.
    Take();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays set; only its state in the hierarchy follows the parent, which is
    // why reactivating the parent is enough to enable it again.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(Take(), (V{"c.OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(Take(), (V{"c.OnEnable"}));
}

TEST_F(LifecycleTest, IdleComponentsAreNotVisitedPerFrame) {
    GameObject* go = GameObject::Create("idle");
    auto* idle = go->AddComponent<Idle>();
    // The mask lists the per-frame hooks a component overrides. Probe also overrides Start and
    // others, yet only Update and LateUpdate show up in its mask.
    EXPECT_EQ(idle->hooks(), kHookNone);
    auto* probe = go->AddComponent<Probe>("p");
    EXPECT_EQ(probe->hooks(), kHookUpdate | kHookLateUpdate);
}

TEST_F(LifecycleTest, FindObjectsOfTypeHonoursInactive) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Probe>("a");
    GameObject* b = GameObject::Create("b");
    b->AddComponent<Probe>("b");
    b->SetActive(false);
    // The default search skips the inactive object, as Find does below; passing true includes it.
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 2u);
    EXPECT_EQ(GameObject::Find("b"), nullptr);
    EXPECT_EQ(GameObject::Find("a"), a);
}

TEST_F(LifecycleTest, FocusAndQuitReachComponents) {
    struct Listener : Component {
        void OnApplicationFocus(bool f) override { g_calls.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { g_calls.push_back("quit"); }
    };
    GameObject::Create("l")->AddComponent<Listener>();
    Application::SetFocus(false);
    // Repeating the current state sends no message, so the list holds a single blur.
    Application::SetFocus(false);
    Application::SetFocus(true);
    Application::Quit();
    Loop::Frame();
    EXPECT_EQ(Take(), (V{"blur", "focus", "quit"}));
}

}  // namespace
