// The menu scene's level strip and the game-over page: previews by level progress, the next world's
// picture only where one exists, and the revive and replay outcomes.
#include <gtest/gtest.h>

#include "PagesFixture.hpp"
#include "engine/core/Templates.hpp"
#include "framework/monetization/AdsManager.hpp"
#include "raid/controllers/GameSettings.hpp"
#include "raid/level/LevelData.hpp"
#include "raid/level/LevelPreviewBaseBehaviour.hpp"
#include "raid/level/LevelsDatabase.hpp"
#include "raid/level/WorldData.hpp"
#include "raid/ui/pages/LevelProgressionPanel.hpp"
#include "raid/ui/pages/UIGameOver.hpp"

using engine::GameObject;

namespace {

// Keeps the name of the last state it was put into. The text stays empty if none of the three
// calls arrives, which the comparisons below would show as a mismatch.
struct RecordingPreview : LevelPreviewBaseBehaviour {
    void Init() override {}
    void Activate(bool) override { state = "current"; }
    void Lock() override { state = "locked"; }
    void Complete() override { state = "done"; }
    std::string state;
};

class MenuSceneTest : public PagesFixture {
protected:
    void SetUp() override {
        PagesFixture::SetUp();
        // The template name is the one given to the level type below, so previews made for that
        // type carry the recording component.
        engine::Templates::Register("Level Preview", [](engine::Transform* parent) {
            GameObject* go = engine::ui::CreateUIObject("Level Preview", parent);
            go->AddComponent<RecordingPreview>();
            return go;
        });
        levels = Add(std::make_unique<LevelsDatabase>(), "LevelsDatabase", "levels");
        settings = Add(std::make_unique<GameSettings>(), "GameSettings", "settings");
        // The settings are filled completely before their Init call, which comes last.
        settings->levelsDatabase.Set(levels);
        settings->levelTypes.emplace_back().previewObject = "Level Preview";
        settings->revivePrice = Corvane::CurrencyAmount{Corvane::CurrencyType::Coins, 100};
        settings->Init();
    }
    void TearDown() override {
        // The settings are reset first, while their asset still exists, because the base class
        // then clears the asset database.
        GameSettings::ResetSettings();
        PagesFixture::TearDown();
    }
    // Worlds take their index from the order of the calls: World(3) followed by World(2) gives
    // world 0 with three levels and world 1 with two.
    void World(int levelCount) {
        auto world = std::make_unique<WorldData>();
        for (int i = 0; i < levelCount; ++i)
            world->levels.push_back(Add(std::make_unique<LevelData>(), "LevelData", "level " + std::to_string(i)));
        levels->worlds.push_back(Add(std::move(world), "WorldData", "world " + std::to_string(levels->worlds.size())));
    }
    // Progress is written to the save object before the strip loads, as the strip takes no indices
    // itself. Each call adds a new strip and overwrites the same save, so an earlier strip should
    // be checked before the next is made.
    LevelProgressionPanel* Strip(int worldIndex, int levelIndex) {
        auto save = Corvane::SaveController::GetSaveObject<LevelSave>(LevelSave::kSaveName);
        save->WorldIndex = worldIndex;
        save->LevelIndex = levelIndex;
        GameObject* go = Child("Strip", root);
        auto* strip = go->AddComponent<LevelProgressionPanel>();
        strip->levelPreviewContainer = Child("Previews", go)->transform();
        strip->currentWorldObject = Child("World", go);
        strip->nextWorldObject = Child("Next World", go);
        strip->arrowRectTransform = engine::ui::RectOf(Child("Arrow", go));
        strip->Init();
        strip->LoadPanel();
        return strip;
    }
    // The cast is unchecked and holds because the one level type used here has the recording
    // preview as its template.
    static std::vector<std::string> States(const LevelProgressionPanel* strip) {
        std::vector<std::string> states;
        for (const PreviewCase& preview : strip->PreviewCases())
            states.push_back(static_cast<RecordingPreview*>(preview.PreviewBehaviour())->state);
        return states;
    }

    LevelsDatabase* levels = nullptr;
    GameSettings* settings = nullptr;
};

TEST_F(MenuSceneTest, TheStripMarksLevelsByProgressAndShowsTheNextWorldOnlyWhereItExists) {
    World(3);
    World(2);
    // World 0 has three levels and the player stands on index 1, so index 0 is done, 1 is current
    // and 2 is locked.
    LevelProgressionPanel* first = Strip(0, 1);
    EXPECT_EQ(States(first), (std::vector<std::string>{"done", "current", "locked"}));
    // The arrow is moved under the preview of the current level, so it follows that preview's
    // place in the strip.
    EXPECT_EQ(first->arrowRectTransform->transform()->parent(), first->PreviewCases()[1].GameObject()->transform());
    EXPECT_TRUE(first->nextWorldObject->activeSelf());

    LevelProgressionPanel* last = Strip(1, 0);
    EXPECT_EQ(States(last), (std::vector<std::string>{"current", "locked"}));
    EXPECT_FALSE(last->nextWorldObject->activeSelf()) << "no world after the last";

    // Only worlds 0 and 1 exist, so index 5 finds none. The strip then hides itself and makes no
    // previews, instead of falling back to another world.
    LevelProgressionPanel* beyond = Strip(5, 0);
    EXPECT_FALSE(beyond->gameObject()->activeSelf()) << "no current world: the strip hides";
    EXPECT_TRUE(beyond->PreviewCases().empty());
}

TEST_F(MenuSceneTest, TheGameOverPageRevivesForThePriceAndReplaysOtherwise) {
    Corvane::AdsSettings ads;
    // Adverts are off, so the revive button works on the price from the settings, 100 coins.
    ads.rewardedVideoType = Corvane::AdProvider::Disable;
    Corvane::AdsManager::Init(&ads);
    auto* page = Page<UIGameOver>("Game Over");
    GameObject* go = page->gameObject();
    page->contentCanvasGroup = go->AddComponent<engine::ui::CanvasGroup>();
    GameObject* revive = Child("Revive", go);
    revive->AddComponent<engine::ui::Image>();
    revive->AddComponent<engine::ui::Button>();
    page->reviveButton = revive->AddComponent<RewardedVideoButton>();
    GameObject* next = Child("Continue", go);
    next->AddComponent<engine::ui::Image>();
    page->continueButton = next->AddComponent<engine::ui::Button>();
    page->continueText = ChildWith<engine::ui::Text>("Prompt", go);
    // Pages are started after the page's fields are wired, as their set-up may use them.
    StartPages();
    int revived = 0, replays = 0;
    UIGameOver::Revived().Add([&] { ++revived; });
    UIGameOver::ReplayRequested().Add([&] { ++replays; });

    Corvane::UIController::ShowPage<UIGameOver>();
    // One second is too soon and four seconds in total are enough for the prompt to accept a
    // click.
    Seconds(1.0f);
    EXPECT_FALSE(page->continueButton->interactable()) << "the prompt waits three seconds";
    Seconds(3.0f);
    EXPECT_TRUE(page->continueButton->interactable());

    // 50 is below the price of 100, so the refused payment leads to a replay and not to a page
    // that does nothing.
    Coins(50);
    page->reviveButton->Button()->onClick.Invoke();
    EXPECT_EQ(replays, 1) << "too little for the revive: the level is replayed";
    EXPECT_EQ(revived, 0);
    Coins(150);
    page->reviveButton->Button()->onClick.Invoke();
    EXPECT_EQ(revived, 1);
    // 150 - 100 = 50: the revive takes its price once.
    EXPECT_EQ(Coins(), 50);
    // Continuing without a revive raises the same replay event as a refused payment, so the count
    // goes from 1 to 2.
    page->continueButton->onClick.Invoke();
    EXPECT_EQ(replays, 2);
}

}  // namespace
