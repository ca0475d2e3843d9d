// The online services in the shipped game: the start screen's compliance panel and account switch over
// the local platform, and gift-code coins reaching the camp's and a raid's inventory.
#include <memory>
#include <string>

#include "EngineTest.hpp"
#include "ScenarioCamp.hpp"
#include "ScenarioLogin.hpp"
#include "content/Game.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/DataLibrary.hpp"
#include "engine/sdk/LocalPlatformSdk.hpp"
#include "engine/input/InputScript.hpp"
#include "engine/net/Http.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "online/giftcode/SDKUI.hpp"
#include "online/leaderboard/RecordBlackboard.hpp"
#include "online/login/FCM.hpp"
#include "online/login/LoginManager.hpp"
#include "engine/core/BuildScope.hpp"
#include "raid/inventory/InventoryLoadout.hpp"
#include "raid/inventory/InventoryManager.hpp"

using engine::Log;
using engine::Loop;

namespace {

struct OnlineScenario : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPersistentDataPath(TempDir());
        content::Install(std::string(HOLDOUT_SOURCE_DIR) + "/content");
    }
    // The shipped local platform, with `codes` as its compliance verdicts.
    void Start(std::vector<int> codes = {}) {
        engine::LocalPlatformAnswers answers = engine::LocalPlatformSettings::Current();
        answers.complianceCodes = std::move(codes);
        engine::PlatformSdk::SetInstance(std::make_unique<engine::LocalPlatformSdk>(answers));
        engine::SceneManager::LoadScene(0);
        Loop::Frame();
    }
    // A tap on the object at `path`, from the input script as a headless run would give it.
    static void TapAt(const std::string& path) {
        const std::string script = R"([{"frame": )" + std::to_string(engine::Time::frameCount() + 1) +
                                   R"(, "type": "tap", "path": ")" + path + R"("}])";
        ASSERT_TRUE(engine::InputScript::LoadText(script, "tap"));
        Loop::RunFrames(3);
    }
    // The scene's inventory as its builder makes it (the first-run loadout for a new player).
    static InventoryManager* Inventory(bool isGame) {
        InventoryManager* inventory = nullptr;
        {
            engine::BuildScope scope;
            inventory = engine::GameObject::Create("InventoryManager")->AddComponent<InventoryManager>();
            inventory->MainData = engine::AssetDatabase::Get<engine::DataLibrary>("MainData");
            inventory->IsGame = isGame;
            engine::AssetDatabase::Get<InventoryLoadout>("FirstRunLoadout")->ApplyTo(*inventory);
        }
        Loop::Frame();  // it loads when its scene starts
        return inventory;
    }
    // Non-empty cells of a stored list.
    static size_t StoredCells(const char* key) {
        size_t n = 0;
        for (const auto& record : engine::KeyValueSave::Load(key, std::vector<nlohmann::json>{}))
            if (record.is_object() && !record.value("ItemName", std::string()).empty()) ++n;
        return n;
    }
    // The service's answer to a redemption, as the HTTP client hands it over.
    static void Answer(const std::string& body) {
        engine::HttpResponse response;
        response.state = engine::HttpState::Finished;
        response.status = 200;
        response.body = body;
        LoginManager::instance()->RequestFinishedCallback({}, response);
    }
};

TEST_F(OnlineScenario, AnAgeRefusalThenASwitchedAccountThenPlay) {
    Start({1100, 500});
    ASSERT_TRUE(scenario::StartLoginScript());
    Loop::RunSeconds(2.0);
    LoginManager* login = LoginManager::instance();
    ASSERT_NE(login, nullptr);
    ASSERT_TRUE(login->_FCM);
    EXPECT_TRUE(login->_FCM->gameObject()->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 0);

    TapAt("LoginManager/FCM Canvas/FCM/切换账号Button");
    EXPECT_FALSE(login->_FCM->gameObject()->activeInHierarchy());
    EXPECT_TRUE(login->ID.empty());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    TapAt("Loading Screen/VossikButton");  // log in again
    Loop::RunUntil([] { return engine::SceneManager::GetActiveScene()->buildIndex() == 1; }, 600);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Camp");
    EXPECT_EQ(login->ID, "local-player-0001");
    EXPECT_FALSE(Log::Contains("", engine::LogLevel::Error));
}

TEST_F(OnlineScenario, TheCampShowsTheBoardAndItsGiftCodeButtonOpensThePanel) {
    Start();
    ASSERT_TRUE(scenario::PassLoginScreen());
    ASSERT_TRUE(scenario::WaitForTheCampToShow());
    auto* board = engine::FindObjectOfType<RecordBlackboard>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->搜刮Text->text(), "0");  // the local platform's starting score
    EXPECT_EQ(board->非洲之星Text->text(), "--");  // no score yet: the text stays
    auto* gift = engine::FindObjectOfType<SDKUI>(true);
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->gameObject()->activeSelf());
    ASSERT_TRUE(scenario::DeclineTheNewcomerReward());  // a new player's popup lies over the buttons
    TapAt("Camp Canvas/CampMenu/Buttons/GiftCodeButton");
    EXPECT_TRUE(gift->gameObject()->activeSelf());
}

TEST_F(OnlineScenario, GiftCodeCoinsGoIntoTheCampsCoinsAndAreSaved) {
    Start();
    ASSERT_TRUE(scenario::PassLoginScreen());
    InventoryManager* inventory = InventoryManager::Instance();  // the camp's own
    ASSERT_NE(inventory, nullptr);
    const int32_t before = inventory->Cost;
    Answer(R"({"content":"礼包","content_obj":[{"name":"Gold","number":100},{"name":"金币","number":50}]})");
    EXPECT_EQ(inventory->Cost, before + 150);
    EXPECT_EQ(engine::KeyValueSave::Load<int32_t>("Cost", 0), before + 150);
}

TEST_F(OnlineScenario, DuringARaidOnlyTheCoinsAreStoredAndTheRaidsExitKeepsThem) {
    engine::SceneManager::AddToBuildList("TestRaid", [](engine::Scene&) {});
    Start();
    ASSERT_TRUE(scenario::PassLoginScreen());
    InventoryManager::Instance()->Save();  // the camp stores every list before the raid
    const size_t carried = StoredCells("WeaponItems");
    ASSERT_GT(carried, 0u);
    engine::SceneManager::LoadScene("TestRaid");
    Loop::Frame();
    InventoryManager* raid = Inventory(true);
    const int32_t before = raid->Cost;
    for (auto& cell : raid->WeaponItems) cell = std::make_shared<Inventory_Item>();  // what the raid did so far

    Answer(R"({"content":"礼包","content_obj":[{"name":"Gold","number":70}]})");
    EXPECT_EQ(raid->Cost, before + 70);
    engine::KeyValueSave::Reset();  // read back from the file
    EXPECT_EQ(engine::KeyValueSave::Load<int32_t>("Cost", 0), before + 70);
    EXPECT_EQ(StoredCells("WeaponItems"), carried);  // the raid's lists were not stored

    raid->Save();  // any raid exit saves the raid's inventory, the coins in it
    engine::KeyValueSave::Reset();
    EXPECT_EQ(engine::KeyValueSave::Load<int32_t>("Cost", 0), before + 70);
}

}  // namespace
