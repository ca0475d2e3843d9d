/*
 * Checks when destroyed objects really go and what references, lookups and hooks see meanwhile.
 * Destroy only queues an object until the end of a frame or until a delay has run out, while
 * DestroyImmediate acts within the call. The tests hold Ref handles, which turn false once their
 * target is gone, and compare them with what Find, GetComponent and the scene's root count report.
 * Named components log their last hooks in a shared list to show the order of teardown.
 */
#include <string>
#include <vector>

#include "EngineTest.hpp"

using namespace engine;

namespace {

// Not cleared by a fixture, so a test that compares it has to empty it first.
std::vector<std::string> g_log;

class Named : public Component {
public:
    explicit Named(std::string n) : n_(std::move(n)) {}
    void OnDisable() override { g_log.push_back(n_ + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(n_ + ".OnDestroy"); }
    std::string n_;
};

using RefAndDestroyTest = EngineTest;

TEST_F(RefAndDestroyTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    Destroy(go);
    EXPECT_TRUE(ref);  // still there for the rest of the frame
    EXPECT_EQ(GameObject::Find("a"), go);
    Loop::Frame();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref.expired());
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

TEST_F(RefAndDestroyTest, DelayedDestroyWaitsScaledTime) {
    GameObject* go = GameObject::Create("a");
    Ref<GameObject> ref(go);
    // The delay counts scaled time. 20 frames use up about 0.33 s, the 60 frames at scale 0 add
    // nothing, and 12 more bring the sum to about 0.53 s, past the 0.5 s asked for.
    Destroy(go, 0.5f);
    Loop::RunFrames(20);  // 0.33 s
    EXPECT_TRUE(ref);
    Time::SetTimeScale(0);
    Loop::RunFrames(60);
    EXPECT_TRUE(ref);
    Time::SetTimeScale(1);
    Loop::RunFrames(12);
    EXPECT_FALSE(ref);
}

TEST_F(RefAndDestroyTest, DestroyingParentDestroysChildrenAndCallsHooks) {
    g_log.clear();
    GameObject* parent = GameObject::Create("p");
    parent->AddComponent<Named>("p");
    GameObject* child = GameObject::Create("c", parent->transform());
    Named* c = child->AddComponent<Named>("c");
    Ref<Named> childRef(c);
    Ref<Transform> childTransform(child->transform());
    DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(childTransform);
    // The whole tree is disabled before the first OnDestroy runs, and in both passes the parent
    // comes before its child.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
}

TEST_F(RefAndDestroyTest, DestroyComponentLeavesObject) {
    GameObject* go = GameObject::Create("a");
    Ref<Named> ref(go->AddComponent<Named>("a"));
    // Given a component, Destroy removes just that one and the object lives on.
    Destroy(ref.get());
    Loop::Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Named>(), nullptr);
    EXPECT_EQ(go->components().size(), 1u);  // the transform
}

// GetComponent keeps its answers per object: a miss, an add, a second of the kind and a destroy must each
// show in the next answer, also from inside OnDestroy while the object goes.
struct Asker : Component {
    // Static, so the answers can still be read after the asker itself is gone.
    static inline std::vector<Named*> seen;
    void OnDestroy() override { seen.push_back(GetComponent<Named>()); }
};

TEST_F(RefAndDestroyTest, GetComponentFollowsAddsAndDestroys) {
    GameObject* go = GameObject::Create("a");
    EXPECT_EQ(go->GetComponent<Named>(), nullptr);
    Named* first = go->AddComponent<Named>("first");
    EXPECT_EQ(go->GetComponent<Named>(), first);
    EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
    Named* second = go->AddComponent<Named>("second");
    // With two of a kind the one added first is the answer, and the second takes over only once
    // the first has gone.
    EXPECT_EQ(go->GetComponent<Named>(), first);
    Destroy(first);
    Loop::Frame();
    EXPECT_EQ(go->GetComponent<Named>(), second);
    // No frame is run here: the very next lookup must already miss the component.
    DestroyImmediate(second);
    EXPECT_EQ(go->GetComponent<Named>(), nullptr);

    // The named component is marked as going before the asker's OnDestroy asks for it.
    GameObject* other = GameObject::Create("b");
    Named* named = other->AddComponent<Named>("named");
    other->AddComponent<Asker>();
    EXPECT_EQ(other->GetComponent<Named>(), named);
    Asker::seen.clear();
    DestroyImmediate(other);
    // A list with one null entry, not an empty list: OnDestroy ran exactly once and its lookup
    // found nothing.
    EXPECT_EQ(Asker::seen, std::vector<Named*>{nullptr});
}

TEST_F(RefAndDestroyTest, RefConvertsToBaseAndCastsBack) {
    GameObject* go = GameObject::Create("a");
    Named* n = go->AddComponent<Named>("a");
    // The inner braces matter, because with parentheses the line would declare a function instead
    // of a variable.
    Ref<Component> base(Ref<Named>{n});
    EXPECT_EQ(base.get(), n);
    EXPECT_EQ(RefCast<Named>(base).get(), n);
    // A cast to a type the object does not have gives an empty reference.
    EXPECT_EQ(RefCast<Transform>(base).get(), nullptr);
    DestroyImmediate(go);
    EXPECT_FALSE(base);
}

TEST_F(RefAndDestroyTest, DestroyingTwiceIsHarmless) {
    GameObject* go = GameObject::Create("a");
    Destroy(go);
    // The object is still alive here, so it is queued a second time; the two frames below show
    // that the repeated request does no harm once the object is gone.
    Destroy(go);
    Loop::Frame();
    Loop::Frame();
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 0);
}

TEST_F(RefAndDestroyTest, ObjectsCreatedInOnDestroyLandInTheLiveScene) {
    struct Leaver : Component {
        void OnDestroy() override { GameObject::Create("left behind"); }
    };
    GameObject::Create("a")->AddComponent<Leaver>();
    // The new scene builds nothing itself, so the object found at the end can only come from
    // OnDestroy during the change of scene.
    SceneManager::AddToBuildList("next", [](Scene&) {});
    SceneManager::LoadScene(0);
    Loop::Frame();
    EXPECT_NE(GameObject::Find("left behind"), nullptr);
}

}  // namespace
