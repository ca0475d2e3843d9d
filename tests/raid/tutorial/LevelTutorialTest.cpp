// The first-level tutorial as a level carries it: the label and arrow lead to the room's first enemy,
// its death turns the arrow to the exit and opens it, and reaching the exit finishes the tutorial for
// good; a finished tutorial leaves the level alone.
#include <thread>

#include "../level/LevelFixture.hpp"
#include "engine/core/Application.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "engine/ui/UI.hpp"
#include "framework/save/SaveController.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/level/ExitPointBehaviour.hpp"
#include "raid/navigation/NavMeshController.hpp"
#include "raid/tutorial/NavigationArrowController.hpp"
#include "raid/tutorial/TutorialController.hpp"
#include "raid/tutorial/TutorialLevelSpecialBehaviour.hpp"

namespace {

// These names tie the templates registered in SetUp to the data that asks for them: the player's
// goes into the settings, the exit's into the room's custom objects. Both sides must use the same
// constant.
constexpr const char* kPlayer = "Tutorial Player";
constexpr const char* kExit = "Tutorial Exit";

// Activation is recorded in the flag that the tests read. Entering the exit does nothing here, so
// a test that needs the player to leave calls LevelController::OnPlayerExitLevel itself.
class TestExit final : public ExitPointBehaviour {
public:
    void OnExitActivated() override { isExitActivated = true; }
    void OnPlayerEnteredExit() override {}
};

// A test first describes the level with Room(), adds the scene's tutorial object if it wants one,
// and then calls Boot(). That order matters, because the level and the tutorial read this data
// while booting. Afterwards it kills enemies, runs a few frames for the reactions and checks the
// flow, the exits and the save.
class LevelTutorialTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // The data path points to a temporary folder before the save system starts, so the tests
        // do not touch real saves. The stored values are cleared here and again in TearDown, or a
        // tutorial finished in one test would be skipped in the next.
        engine::Application::SetPersistentDataPath(TempDir());
        engine::KeyValueSave::Reset();
        Corvane::SaveController::Init(0.0f);
        engine::Templates::Register(kPlayer, [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create(kPlayer, parent);
            go->AddComponent<CharacterBehaviour>();
            return go;
        });
        engine::Templates::Register(kExit, [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create(kExit, parent);
            go->AddComponent<TestExit>();
            return go;
        });
        settings->playerPrefab = kPlayer;
        level = AddWorld(1)->levels[0];
        tutorial = Add<TutorialLevelSpecialBehaviour>("tutorial");
        level->specialBehaviours.push_back(tutorial);
    }
    void TearDown() override {
        engine::KeyValueSave::Reset();
        LevelTest::TearDown();
    }
    void TutorialObject() {
        // The scope keeps the controller inactive until both prefabs are set, so it does not start
        // without its label and arrow.
        engine::BuildScope scope;
        auto* controller = engine::GameObject::Create("Tutorial")->AddComponent<TutorialController>();
        controller->labelPrefab = {"Label", [](engine::Transform* parent) {
                                       engine::GameObject* go = engine::ui::CreateUIObject("Label", parent);
                                       // The right side of an assignment is evaluated first, so
                                       // the Text component exists before the label behaviour is
                                       // added.
                                       go->AddComponent<TutorialLabelBehaviour>()->label =
                                           go->AddComponent<engine::ui::Text>();
                                       return go;
                                   }};
        controller->navigationArrowController.lineArrowPrefab = {"Arrow", [](engine::Transform* parent) {
                                                                     engine::GameObject* go = engine::GameObject::Create("Arrow", parent);
                                                                     go->AddComponent<engine::LineRenderer>();
                                                                     return go;
                                                                 }};
    }
    void Boot() {
        StartRaidScene();
        // The player is spawned before the level is loaded and activated. The wait that follows is
        // for the navigation mesh, and one more frame lets the enemies and the tutorial act on it.
        player = LevelController::SpawnPlayer();
        LevelController::LoadCurrentLevel();
        LevelController::ActivateLevel({});
        engine::Loop::RunUntil([] {
            std::this_thread::yield();
            return NavMeshController::IsNavMeshCalculated();
        }, 5'000'000);
        engine::Loop::Frame();
    }
    void Room(bool withExit) {
        // Order counts: the tutorial takes the first entry as its target, while the one at x = 8
        // is the bystander. The exit lies beyond them at z = 40, where the arrow should point
        // later.
        level->rooms[0].enemyEntities = {EnemyAt({0, 0, 20}), EnemyAt({8, 0, 20})};
        if (withExit) level->rooms[0].roomCustomObjects = {CustomObjectData(kExit, {0, 0, 40}, engine::math::Identity(), {1, 1, 1})};
    }
    static void Kill(BaseEnemyBehavior* enemy) { enemy->TakeDamage(1e6f, {}, {0, 0, 1}); }
    std::shared_ptr<TutorialBaseSave> Save() const {
        // Repeated calls give the same object for this key, so a flag set through one call is
        // visible to the tutorial and to later calls.
        return Corvane::SaveController::GetSaveObject<TutorialBaseSave>("TUTORIAL:FirstLevel");
    }

    LevelData* level = nullptr;
    TutorialLevelSpecialBehaviour* tutorial = nullptr;
    CharacterBehaviour* player = nullptr;
};

// The first enemy is the target even when the other one dies earlier. Its death hides the label,
// opens the exit and moves the arrow from z = 20 to z = 40, but the save is not marked as finished
// until the player leaves the level.
TEST_F(LevelTutorialTest, TheArrowLeadsToTheFirstEnemyThenToTheExitAndReachingItFinishesForGood) {
    Room(true);
    TutorialObject();
    Boot();
    ASSERT_TRUE(tutorial->IsInitialised());
    EXPECT_TRUE(Save()->isActive);
    const std::vector<BaseEnemyBehavior*> enemies = ActiveRoom::Enemies();
    ASSERT_EQ(enemies.size(), 2u);
    // A reference, so later checks see the flow as it changes. The arrow is asked for anew after
    // each step for the same reason.
    const FirstLevelTutorialFlow& flow = tutorial->Flow();
    EXPECT_EQ(flow.Enemy(), enemies[0]);
    ASSERT_NE(flow.Label(), nullptr);
    EXPECT_EQ(flow.Label()->label->text(), "KILL THE ENEMY");
    ASSERT_NE(flow.ArrowCase(), nullptr);
    EXPECT_EQ(flow.ArrowCase()->TargetPosition(), enemies[0]->Position());

    SCOPED_TRACE("another enemy's death changes nothing");
    Kill(enemies[1]);
    engine::Loop::RunFrames(3);
    EXPECT_EQ(flow.Enemy(), enemies[0]);
    EXPECT_TRUE(flow.Label()->gameObject()->activeSelf());

    SCOPED_TRACE("the first enemy's death opens the exit and points at it");
    Kill(enemies[0]);
    engine::Loop::RunFrames(3);
    EXPECT_FALSE(flow.Label()->gameObject()->activeSelf());
    ASSERT_EQ(ActiveRoom::ExitPoints().size(), 1u);
    EXPECT_TRUE(ActiveRoom::ExitPoints()[0]->IsExitActivated());
    ASSERT_NE(flow.ArrowCase(), nullptr);
    EXPECT_EQ(flow.ArrowCase()->TargetPosition(), engine::Vector3(0, 0, 40));
    EXPECT_FALSE(Save()->isFinished);

    LevelController::OnPlayerExitLevel();
    EXPECT_TRUE(Save()->isFinished);
    EXPECT_FALSE(tutorial->IsInitialised());
}

// The bystander dies first, so the target's death also clears the room. With no exit to walk to,
// the tutorial has to finish by itself; the test does not report the player leaving.
TEST_F(LevelTutorialTest, WithoutExitPointsTheFirstKillSendsThePlayerOnAndFinishes) {
    Room(false);
    TutorialObject();
    Boot();
    const std::vector<BaseEnemyBehavior*> enemies = ActiveRoom::Enemies();
    Kill(enemies[1]);
    Kill(enemies[0]);
    engine::Loop::RunFrames(2);
    EXPECT_TRUE(Save()->isFinished);
}

// Without the scene object there is no label or arrow, and the target's death alone does not open
// the exit. The usual rule applies and the room must be cleared, yet leaving the level still marks
// the tutorial as finished.
TEST_F(LevelTutorialTest, WithoutTheTutorialObjectTheStepsRunAndTheRoomsLastDeathOpensTheExit) {
    Room(true);
    Boot();
    const FirstLevelTutorialFlow& flow = tutorial->Flow();
    EXPECT_EQ(flow.Label(), nullptr);
    EXPECT_EQ(flow.ArrowCase(), nullptr);
    Kill(ActiveRoom::Enemies()[0]);
    engine::Loop::RunFrames(3);
    EXPECT_FALSE(ActiveRoom::ExitPoints()[0]->IsExitActivated()) << "another enemy still lives";
    // Index 1 still means the second enemy, so the test relies on the dead first one keeping its
    // place in the room's list.
    Kill(ActiveRoom::Enemies()[1]);
    engine::Loop::RunFrames(3);
    EXPECT_TRUE(ActiveRoom::ExitPoints()[0]->IsExitActivated());
    LevelController::OnPlayerExitLevel();
    EXPECT_TRUE(Save()->isFinished);
}

TEST_F(LevelTutorialTest, AFinishedTutorialLeavesTheLevelAlone) {
    // The flag has to be set before Boot(), as the tutorial looks at it when the level starts. It
    // then picks no target and draws no arrow, and the exit waits for both deaths.
    Save()->isFinished = true;
    Room(true);
    TutorialObject();
    Boot();
    EXPECT_EQ(tutorial->Flow().Enemy(), nullptr);
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 0);
    Kill(ActiveRoom::Enemies()[0]);
    Kill(ActiveRoom::Enemies()[1]);
    engine::Loop::RunFrames(3);
    EXPECT_TRUE(ActiveRoom::ExitPoints()[0]->IsExitActivated()) << "the exit opens as usual";
}

}  // namespace
