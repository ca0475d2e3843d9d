// From the camp into a raid as a headless run plays it: the start screen's login, the camp, the newcomer
// popup declined, the map panel, the second difficulty with its fee, the launch behind its progress
// text, the map's scene, and the camp again. Taps go through the input script, by object path.
#include <string>
#include <thread>

#include "EngineTest.hpp"
#include "ScenarioCamp.hpp"
#include "ScenarioLogin.hpp"
#include "camp/selectmap/RaidLaunch.hpp"
#include "camp/selectmap/SelectMapUI.hpp"
#include "content/Game.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/DataLibrary.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "framework/loading/GameLoading.hpp"
#include "raid/controllers/GameController.hpp"
#include "raid/inventory/InventoryManager.hpp"

using engine::Loop;

namespace {

using scenario::kCampCanvas;
constexpr const char* kCamp = kCampCanvas;

struct RaidLaunchScenario : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPersistentDataPath(TempDir());
        content::Install(std::string(HOLDOUT_SOURCE_DIR) + "/content");
        bool loaded = false;
        Corvane::GameLoading::OnLoadingFinished().Add([&loaded] { loaded = true; });
        engine::SceneManager::LoadScene(0);
        Loop::Frame();
        ASSERT_TRUE(scenario::PassLoginScreen());
        Loop::RunUntil([&loaded] { return loaded; }, 600);
        ASSERT_TRUE(scenario::WaitForTheCampToShow());
        town = engine::AssetDatabase::Get<engine::DataLibrary>("MainData")->GetByTitle<MapInfo>("废弃小镇");
        ASSERT_NE(town, nullptr);
    }
    static void TapAt(const std::string& path) { ASSERT_TRUE(scenario::TapAt(path)); }
    static int ActiveScene() { return engine::SceneManager::GetActiveScene()->buildIndex(); }
    static int32_t Coins() { return InventoryManager::Instance()->Cost; }
    // Declines the first visit's newcomer popup and opens the map panel on the second difficulty.
    static void ChooseTheTownOnNormal() {
        ASSERT_TRUE(scenario::DeclineTheNewcomerReward());
        TapAt(std::string(kCamp) + "CampMenu/Buttons/MapButton");
        Loop::RunSeconds(0.3);
        ASSERT_EQ(SelectMapUI::Instance()->panel().state(), CampPanel::State::Open);
        TapAt(std::string(kCamp) + "SelectMapUI/DetailFrame/Difficulty1");
        ASSERT_EQ(SelectMapUI::Instance()->DifficultyIndex, 1);
    }

    const MapInfo* town = nullptr;
};

TEST_F(RaidLaunchScenario, TheCampSendsThePlayerIntoTheRaidAndTheRaidBringsThemBack) {
    ASSERT_TRUE(RaidLaunch::IsRaidScene(town->SceneIndex)) << "the town's raid scene is in the build list";
    ASSERT_EQ(ActiveScene(), scenario::kCampBuildIndex);
    ASSERT_EQ(Coins(), InventoryManager::FirstRunCost);
    ChooseTheTownOnNormal();
    TapAt(std::string(kCamp) + "SelectMapUI/DetailFrame/GoButton");
    EXPECT_EQ(Coins(), InventoryManager::FirstRunCost - town->DifficultyCost);
    Loop::RunUntil([this] { return ActiveScene() == town->SceneIndex; }, 600);
    ASSERT_EQ(ActiveScene(), town->SceneIndex);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), town->title());
    Loop::RunFrames(2);  // the raid's components start: its inventory loads the file
    EXPECT_EQ(engine::KeyValueSave::Load<int32_t>("GameOverTime", 0), town->GameOverTime - 120);
    EXPECT_EQ(engine::KeyValueSave::Load<int32_t>("WorldIndex", -1), town->WorldIndex);
    EXPECT_EQ(engine::KeyValueSave::Load<int32_t>("DifficultyIndex", -1), 1);
    ASSERT_NE(InventoryManager::Instance(), nullptr);
    EXPECT_TRUE(InventoryManager::Instance()->IsGame);
    EXPECT_EQ(Coins(), InventoryManager::FirstRunCost - town->DifficultyCost) << "the raid starts from the saved fee";
    // The map's level comes up: its navigation mesh is built on a worker, then the player plays.
    Loop::RunUntil(
        [] {
            std::this_thread::yield();
            return GameController::IsGameActive();
        },
        5'000'000);
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_EQ(ActiveScene(), town->SceneIndex);

    // Back to the camp the way every raid end goes (the quit dialog, which refunds, belongs to the raid).
    Loop::RunSeconds(1.0);
    engine::SceneManager::LoadScene(scenario::kCampBuildIndex);
    Loop::RunFrames(2);
    ASSERT_EQ(ActiveScene(), scenario::kCampBuildIndex);
    EXPECT_FALSE(InventoryManager::Instance()->IsGame);
    EXPECT_EQ(Coins(), InventoryManager::FirstRunCost - town->DifficultyCost);
}

TEST_F(RaidLaunchScenario, AMapWhoseSceneCannotLoadLeavesThePlayerInTheCampWithTheirCoins) {
    const_cast<MapInfo*>(town)->SceneIndex = engine::SceneManager::sceneCountInBuildSettings();
    ChooseTheTownOnNormal();
    TapAt(std::string(kCamp) + "SelectMapUI/DetailFrame/GoButton");
    Loop::RunSeconds(2.0);
    EXPECT_EQ(ActiveScene(), scenario::kCampBuildIndex);
    EXPECT_EQ(Coins(), InventoryManager::FirstRunCost);
    EXPECT_EQ(engine::KeyValueSave::Load<int32_t>("Cost", InventoryManager::FirstRunCost),
              InventoryManager::FirstRunCost);
    EXPECT_FALSE(engine::KeyValueSave::HasKey("DifficultyIndex"));
    EXPECT_TRUE(SelectMapUI::Instance()->SelfCanvasGroup->interactable);
    TapAt(std::string(kCamp) + "SelectMapUI/Close");
    Loop::RunSeconds(0.5);
    EXPECT_EQ(SelectMapUI::Instance()->panel().state(), CampPanel::State::Hidden);
}

}  // namespace
