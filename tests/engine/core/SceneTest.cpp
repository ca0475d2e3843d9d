#include <string>
#include <vector>

#include "EngineTest.hpp"

using namespace engine;

namespace {

struct Marker : Component {
    static inline int awakened = 0;
    void Awake() override { ++awakened; }
};

struct SceneTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        Marker::awakened = 0;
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
    op->allowSceneActivation = false;
    Loop::RunFrames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(GameObject::Find("one"), nullptr);
    bool completed = false;
    op->completed.Add([&] { completed = true; });
    op->allowSceneActivation = true;
    Loop::Frame();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_NE(GameObject::Find("one"), nullptr);
}

TEST_F(SceneTest, SceneLoadedEventSeesWokenObjects) {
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
