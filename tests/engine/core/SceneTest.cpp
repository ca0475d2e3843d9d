/*
 * Checks how scenes are loaded, replaced and torn down, how templates build objects, and how the
 * order of root objects survives changes. Two small scenes are registered before each test. A load
 * takes effect in a later loop frame, which is why a Frame call stands between a request and its
 * checks. A counter and a flag set in Awake show whether objects were woken at the right moment,
 * and the last tests read the root names back to compare their exact order.
 */
#include <string>
#include <vector>

#include "EngineTest.hpp"

using namespace engine;

namespace {

struct Marker : Component {
    // Shared by all instances and kept between tests, so SetUp has to set it back to 0.
    static inline int awakened = 0;
    void Awake() override { ++awakened; }
};

struct SceneTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        Marker::awakened = 0;
        // The order of these adds gives the build indices the tests rely on: Zero is 0 and One is
        // 1.
        SceneManager::AddToBuildList("Zero", [](Scene&) { GameObject::Create("zero")->AddComponent<Marker>(); });
        SceneManager::AddToBuildList("One", [](Scene&) { GameObject::Create("one")->AddComponent<Marker>(); });
    }
};

TEST_F(SceneTest, LoadSceneReplacesTheActiveSceneButKeepsPersistentObjects) {
    SceneManager::LoadScene(0);
    Loop::Frame();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Zero");
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* child = GameObject::Create("child", keeper->transform());
    DontDestroyOnLoad(child);  // the root goes, with the child
    // A Ref turns false once its object is destroyed, so it can still be asked after the load,
    // when a raw pointer would dangle.
    Ref<GameObject> zero(GameObject::Find("zero"));
    SceneManager::LoadScene("One");
    Loop::Frame();
    EXPECT_FALSE(zero);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(keeper->scene(), SceneManager::persistentScene());
    EXPECT_EQ(child->scene(), SceneManager::persistentScene());
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
    EXPECT_NE(GameObject::Find("one"), nullptr);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    auto op = SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(op);
    // Must be set before the first frame runs, or the load could complete before the checks below.
    op->allowSceneActivation = false;
    Loop::RunFrames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("one"), nullptr);
    bool completed = false;
    // Added while the load is held back, so the flag can only come from the activation that
    // follows.
    op->completed.Add([&] { completed = true; });
    op->allowSceneActivation = true;
    Loop::Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(GameObject::Find("one"), nullptr);
}

TEST_F(SceneTest, SceneLoadedEventSeesWokenObjects) {
    // Starts at -1 to tell an event that never came from one that came before any Awake, which
    // would give 0.
    int awakeAtEvent = -1;
    SceneManager::sceneLoaded.Add([&](Scene* s) {
        if (s->name() == "One") awakeAtEvent = Marker::awakened;
    });
    SceneManager::LoadScene(1);
    Loop::Frame();
    EXPECT_EQ(awakeAtEvent, 1);
}

TEST_F(SceneTest, UnknownScenesAreLoggedAndIgnored) {
    SceneManager::LoadScene(7);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(Log::Contains("build index 7", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("'Nowhere'", LogLevel::Error));
    // Gives a wrongly queued load the chance to happen. The index -1 afterwards belongs to a scene
    // outside the build list, so neither request replaced it.
    Loop::Frame();
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), -1);
}

TEST_F(SceneTest, TemplatesBuildFreshCopiesThatWakeOnceComplete) {
    struct NeedsChild : Component {
        bool sawChild = false;
        void Awake() override { sawChild = transform()->childCount() == 1; }
    };
    Templates::Register("Crate", [](Transform* parent) {
        GameObject* root = GameObject::Create("Crate", parent);
        // Added before the lid on purpose: an Awake run right here would count no children. It has
        // to wait until the builder has returned the whole tree.
        root->AddComponent<NeedsChild>();
        GameObject::Create("Lid", root->transform());
        return root;
    });
    const ObjectTemplate* t = Templates::Find("Crate");
    ASSERT_NE(t, nullptr);
    GameObject* a = Instantiate(*t, Vector3(1, 2, 3), math::Identity());
    GameObject* b = Instantiate(*t);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "Crate(Clone)");
    EXPECT_TRUE(a->GetComponent<NeedsChild>()->sawChild);
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(Templates::Find("Missing"), nullptr);
    EXPECT_TRUE(Log::Contains("'Missing'", LogLevel::Error));
}

}  // namespace

namespace {

std::vector<std::string> RootNames() {
    std::vector<std::string> names;
    for (GameObject* root : SceneManager::GetActiveScene()->GetRootGameObjects()) names.push_back(root->name());
    return names;
}

// Destroys other roots while it is itself destroyed, as a holder of pooled objects may.
struct TakesOthersAlong : Component {
    std::vector<GameObject*> others;
    void OnDestroy() override {
        for (GameObject* go : others) DestroyImmediate(go);
    }
};

}  // namespace

TEST_F(SceneTest, RootsKeepTheirOrderThroughDestroysMovesAndReparenting) {
    std::vector<GameObject*> roots;
    for (int i = 0; i < 8; ++i) roots.push_back(GameObject::Create("r" + std::to_string(i)));
    DestroyImmediate(roots[1]);
    DestroyImmediate(roots[4]);
    DestroyImmediate(roots[7]);  // the last one
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"r0", "r2", "r3", "r5", "r6"}));
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 5);

    // The list is now r0, r3, r5, r6, which puts r5 at index 2.
    DestroyImmediate(roots[2]);
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 4) << "counted before the list is read again";
    EXPECT_EQ(roots[5]->transform()->GetSiblingIndex(), 2);
    // Gives r6, r0, r3, r5; moving r0 under r3 then takes it out of the roots and leaves r6, r3,
    // r5.
    roots[6]->transform()->SetSiblingIndex(0);
    roots[0]->transform()->SetParent(roots[3]->transform());
    GameObject* late = GameObject::Create("late");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"r6", "r3", "r5", "late"}));
    EXPECT_EQ(late->transform()->GetSiblingIndex(), 3);
    // A child that becomes a root again joins at the end, behind late, and does not return to its
    // former place.
    roots[0]->transform()->SetParent(nullptr);
    DontDestroyOnLoad(roots[3]);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"r6", "r5", "late", "r0"}));
    EXPECT_EQ(SceneManager::persistentScene()->GetRootGameObjects(), std::vector<GameObject*>{roots[3]});

    // Many destroys between reads, then adds that squeeze the list as they go.
    std::vector<GameObject*> many;
    for (int i = 0; i < 100; ++i) many.push_back(GameObject::Create("m" + std::to_string(i)));
    // Keeps m3, m13 and so on up to m93, ten of the hundred, with gaps of nine destroyed roots
    // between them.
    for (int i = 0; i < 100; ++i)
        if (i % 10 != 3) DestroyImmediate(many[size_t(i)]);
    // Each new root is already the last one, so the call must leave the order as it is.
    for (int i = 0; i < 100; ++i) GameObject::Create("n")->transform()->SetAsLastSibling();
    auto names = RootNames();
    // Four roots from the first part, ten survivors and a hundred new ones make 114.
    ASSERT_EQ(names.size(), 4u + 10u + 100u);
    // The survivors follow the four older roots directly: m3 at position 4, m93 at position 13.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(names[4 + size_t(i)], "m" + std::to_string(i * 10 + 3));
}

TEST_F(SceneTest, UnloadingTearsDownRootsThatDestroyOtherRoots) {
    SceneManager::AddToBuildList("Many", [](Scene&) {
        std::vector<GameObject*> pooled;
        for (int i = 0; i < 50; ++i) pooled.push_back(GameObject::Create("pooled"));
        GameObject* holder = GameObject::Create("holder");
        // Picks the first, one from the middle and the last of the pooled roots, so the holder's
        // teardown reaches into different places of the root list while the scene is being
        // unloaded.
        holder->AddComponent<TakesOthersAlong>()->others = {pooled[10], pooled[0], pooled[49]};
        for (int i = 0; i < 50; ++i) GameObject::Create("after");
    });
    SceneManager::LoadScene("Many");
    Loop::Frame();
    // 50 pooled, the holder and 50 after it.
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 101);
    Ref<GameObject> any(GameObject::Find("pooled"));
    SceneManager::LoadScene(1);
    Loop::Frame();
    EXPECT_FALSE(any);
    // A root skipped during the teardown would show up here beside the new scene's only object.
    EXPECT_EQ(RootNames(), std::vector<std::string>{"one"});
}
