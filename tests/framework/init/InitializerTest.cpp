/*
 * Checks how an Initializer works through its module list and which Initializer owns the shared
 * statics. RecordingModule writes its name to one list when it runs, so a test can compare the
 * order of runs with the order of slots. Spawn wakes an Initializer directly with given settings,
 * while the tests about scene loads and LoadGame go through BuildList and StartSceneZero. The
 * first Initializer to wake claims the statics and moves to the persistent scene; a later one
 * changes nothing.
 */
#include <string>
#include <vector>

#include "StartupFixture.hpp"
#include "framework/init/Initializer.hpp"
#include "framework/init/ProjectInitSettings.hpp"
#include "framework/loading/GameLoading.hpp"
#include "framework/tween/Tween.hpp"

using namespace Corvane;
using engine::Log;
using engine::LogLevel;

namespace {

// A function-local static, because the modules are created as assets and have no link to the
// running test. It outlives a single test, so SetUp clears it.
std::vector<std::string>& Runs() {
    static std::vector<std::string> runs;
    return runs;
}

class RecordingModule final : public InitModule {
public:
    static constexpr RegisterModuleAttribute Registration{"Recording", false, 5};
    const char* ModuleName() const override { return name().c_str(); }
    void CreateComponent() override { Runs().push_back(name()); }
};

struct InitializerTest : StartupTest {
    void SetUp() override {
        StartupTest::SetUp();
        Runs().clear();
    }
    RecordingModule* Module(const std::string& name) { return AddAsset<RecordingModule>(name); }
    // The scope closes as this function returns, so the modules have already run when the caller
    // gets the pointer. Tests can therefore check Runs() straight after the call, without a frame
    // in between.
    Initializer* Spawn(ProjectInitSettings* settings, const char* name = "Initializer") {
        engine::BuildScope scope;  // the fields are set before it wakes, as in a scene
        auto* initializer = engine::GameObject::Create(name)->AddComponent<Initializer>();
        initializer->initSettings = settings;
        return initializer;
    }
};

TEST_F(InitializerTest, ModulesRunInListOrderAndEmptySlotsAreSkipped) {
    Spawn(Settings({Module("c"), nullptr, Module("a"), nullptr, Module("b")}));
    EXPECT_EQ(Runs(), (std::vector<std::string>{"c", "a", "b"}));

    std::vector<std::string> lines;
    for (const auto& line : Log::Lines())
        if (line.text.rfind("[Initializer]: ", 0) == 0) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"[Initializer]: c module is initialized.",
                                               "[Initializer]: a module is initialized.",
                                               "[Initializer]: b module is initialized."}));
}

TEST_F(InitializerTest, TheModuleListAssetTakesNullsAndUnknownNamesAsEmptySlots) {
    engine::AssetDatabase::RegisterType<RecordingModule>("RecordingModule");
    engine::AssetDatabase::RegisterType<ProjectInitSettings>("ProjectInitSettings");
    // The count is of top-level assets: two modules and the list make 3. An unresolved name inside
    // the list doesn't lower it.
    ASSERT_EQ(engine::AssetDatabase::LoadText(R"([
        {"type": "RecordingModule", "name": "first"},
        {"type": "RecordingModule", "name": "second"},
        {"type": "ProjectInitSettings", "name": "list", "modules": ["second", null, "missing", "first"]}])",
                                              "list.json"),
              3);
    engine::AssetDatabase::FinishLoading();
    auto* settings = engine::AssetDatabase::Get<ProjectInitSettings>("list");
    ASSERT_NE(settings, nullptr);
    // "second", null, "missing" and "first" keep their four positions. The null and the unknown
    // name both become empty slots, which the run below skips.
    EXPECT_EQ(settings->Modules().size(), 4u);
    EXPECT_TRUE(Log::Contains("no asset named \"missing\"", LogLevel::Error));
    // With two modules of the same type the earlier slot wins, so this is "second" although
    // "first" was defined before it. A type that isn't in the list gives null.
    ASSERT_NE(settings->GetModule<RecordingModule>(), nullptr);
    EXPECT_EQ(settings->GetModule<RecordingModule>()->name(), "second");
    EXPECT_EQ(settings->GetModule<TweenInitModule>(), nullptr);

    Spawn(settings);
    EXPECT_EQ(Runs(), (std::vector<std::string>{"second", "first"}));
}

TEST_F(InitializerTest, TheFirstInitializerTakesTheStaticsAndSurvivesSceneLoads) {
    auto* settings = Settings({AddAsset<TweenInitModule>("tween")});
    BuildList(settings);
    StartSceneZero();

    Initializer* initializer = Initializer::initializer();
    ASSERT_NE(initializer, nullptr);
    EXPECT_EQ(Initializer::InitSettings(), settings);
    EXPECT_EQ(Initializer::InitializerGameObject(), initializer->gameObject());
    EXPECT_EQ(Initializer::InitializerTransform(), initializer->transform());
    EXPECT_EQ(initializer->gameObject()->scene(), engine::SceneManager::persistentScene());
    ASSERT_NE(Tween::instance(), nullptr);
    // The tween engine lives on the Initializer's own object, so it stays alive across scene loads
    // along with it.
    EXPECT_EQ(Tween::instance()->gameObject(), initializer->gameObject());

    engine::SceneManager::LoadScene(1);
    engine::Loop::Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 1);
    // The same pointer as before the load shows that the object was kept, not replaced by a new
    // one.
    EXPECT_EQ(Initializer::initializer(), initializer);
}

TEST_F(InitializerTest, ASecondInitializerCreatesNoModulesAndChangesNoStatic) {
    auto* settings = Settings({Module("first")});
    Initializer* first = Spawn(settings);
    // This one has its own list with a different module, so a wrongly accepted second Initializer
    // would show up as "second" in Runs() and as changed settings.
    Initializer* second = Spawn(Settings({Module("second")}), "Another Initializer");

    EXPECT_EQ(Runs(), (std::vector<std::string>{"first"}));
    EXPECT_EQ(Initializer::initializer(), first);
    EXPECT_EQ(Initializer::InitSettings(), settings);
    EXPECT_EQ(Initializer::InitializerGameObject(), first->gameObject());
    // Just the accepted Initializer is moved to the persistent scene. The other stays where it was
    // created and goes away with that scene.
    EXPECT_NE(second->gameObject()->scene(), engine::SceneManager::persistentScene());
}

TEST_F(InitializerTest, WithoutAModuleListStartUpStopsWithAnError) {
    Initializer* initializer = Spawn(nullptr);
    EXPECT_TRUE(Log::Contains("[Initializer]: Project Init Settings aren't linked! Start-up stopped.", LogLevel::Error));
    // The static is set even though start-up stopped, so a non-null initializer() doesn't prove
    // that the modules ran.
    EXPECT_EQ(Initializer::initializer(), initializer);
    EXPECT_EQ(Tween::instance(), nullptr);
}

TEST_F(InitializerTest, LoadGameChoosesBetweenTheSceneLoadAndTheTasksAlone) {
    BuildList();
    StartSceneZero();
    int finished = 0;
    GameLoading::OnLoadingFinished().Add([&] { ++finished; });
    // No frame is run between the calls and the checks, so both results must come from within
    // LoadGame itself. With false it finishes at once and starts no scene operation; with true the
    // message and the operation exist on return.
    Initializer::initializer()->LoadGame(false);
    EXPECT_EQ(finished, 1);  // no tasks: nothing to wait for
    EXPECT_EQ(GameLoading::loadingOperation(), nullptr);

    Initializer::initializer()->LoadGame(true);
    EXPECT_EQ(GameLoading::loadingMessage(), "末日加载中...");
    EXPECT_NE(GameLoading::loadingOperation(), nullptr);
}

}  // namespace
