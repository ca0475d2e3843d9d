// The tutorial's parts: the registry and its save objects, floating labels, ground arrows that fade near
// their target and leave when disabled, and the distance watcher that tells each crossing once.
#include <gtest/gtest.h>

#include "EngineTest.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/ui/UI.hpp"
#include "framework/save/SaveController.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/tutorial/DistanceToggle.hpp"
#include "raid/tutorial/NavigationArrowController.hpp"
#include "raid/tutorial/TutorialBaseSave.hpp"
#include "raid/tutorial/TutorialController.hpp"

using engine::GameObject;
using engine::Vector3;

namespace {

// Records the calls it receives: Init sets a flag and raises a counter, FinishTutorial sets a
// flag, and Unload counts. The registry is given the address of such an object, so the object has
// to stay alive for as long as it is registered.
struct CountingTutorial : ITutorial {
    // Inside this struct the member function TutorialID hides the type of the same name, so the
    // type needs its leading :: here and in the members below.
    explicit CountingTutorial(::TutorialID id) : id(id) {}
    ::TutorialID TutorialID() const override { return id; }
    bool IsActive() const override { return false; }
    bool IsFinished() const override { return finished; }
    bool IsInitialised() const override { return initialised; }
    int Progress() const override { return 0; }
    // Setting the flag lets a caller see through IsInitialised that the work is done. The counter
    // shows whether Init was called again anyway.
    void Init() override {
        initialised = true;
        ++inits;
    }
    void StartTutorial() override {}
    void FinishTutorial() override { finished = true; }
    void Unload() override { ++unloads; }
    ::TutorialID id;
    bool initialised = false, finished = false;
    int inits = 0, unloads = 0;
};

// A watched point at x = 10 with a showing distance of 5. Places such as x = 6 and x = 8 are
// therefore inside, while x = 0 and x = 20 are outside. The counters hold running totals, and a
// test can switch showing off to get a toggle that is watched but not shown.
struct Zone : IDistanceToggle {
    bool IsShowing() const override { return showing; }
    bool IsVisible() const override { return true; }
    float ShowingDistance() const override { return 5.0f; }
    Vector3 DistancePointPosition() const override { return Vector3(10, 0, 0); }
    void PlayerEnteredZone() override { ++entered; }
    void PlayerLeavedZone() override { ++left; }
    bool showing = true;
    int entered = 0, left = 0;
};

class TutorialTest : public EngineTest {
protected:
    // The data path is set before the save controller starts, so the controller works in the
    // test's own directory. The save test repeats these two calls in the same order after its
    // reset.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPersistentDataPath(TempDir());
        Corvane::SaveController::Init(0.0f);
        GameObject::Create("[Tween]")->AddComponent<Corvane::Tween>()->Init(100, 10, 10, false);
        player = GameObject::Create("Player")->transform();
    }
    // The scene's tutorial object with its label and line-arrow templates.
    TutorialController* Controller() {
        // The scope stays open until the function returns, so both templates are assigned before
        // the component wakes.
        engine::BuildScope scope;
        auto* controller = GameObject::Create("Tutorial")->AddComponent<TutorialController>();
        // A template is a name plus a function that builds the object under a given parent. The
        // label's text field has to point at the Text on the same object, because the label test
        // reads the message through it.
        controller->labelPrefab = {"Tutorial Label", [](engine::Transform* parent) {
                                       GameObject* go = engine::ui::CreateUIObject("Tutorial Label", parent);
                                       auto* label = go->AddComponent<TutorialLabelBehaviour>();
                                       label->label = go->AddComponent<engine::ui::Text>();
                                       return go;
                                   }};
        // The line renderer is what the arrow exposes later: the arrow test reads the two ends of
        // the line from it.
        controller->navigationArrowController.lineArrowPrefab = {"Line Arrow", [](engine::Transform* parent) {
                                                                     GameObject* go = GameObject::Create("Line Arrow", parent);
                                                                     go->AddComponent<engine::LineRenderer>();
                                                                     return go;
                                                                 }};
        return controller;
    }
    // Counts a second as 60 frames. Adding 0.5 before the cast rounds to the nearest frame, since
    // a product a hair below a whole number would otherwise lose one: 0.5 s gives 30.5, cut to 30
    // frames.
    static void Seconds(float s) { engine::Loop::RunFrames(int(s * 60.0f + 0.5f)); }

    // Created in SetUp and not moved there. The arrow test relies on it starting at the origin.
    engine::Transform* player = nullptr;
};

TEST_F(TutorialTest, TheRegistryKeepsOneEntryATutorialAndReadiesWhatItHandsOut) {
    TutorialController* controller = Controller();
    CountingTutorial first(TutorialID::FirstLevel), upgrade(TutorialID::WeaponUpgrade);
    TutorialController::RegisterTutorial(&first);
    // Registering the same object again must not add an entry: three calls leave a count of 2.
    TutorialController::RegisterTutorial(&first);
    TutorialController::RegisterTutorial(&upgrade);
    EXPECT_EQ(TutorialController::RegisteredCount(), 2u);

    EXPECT_EQ(TutorialController::GetTutorial(TutorialID::CharacterUpgrade), nullptr);
    // The first lookup has to initialise the tutorial before handing it out. The second must
    // notice that this is done, so the counter stays at 1.
    EXPECT_EQ(TutorialController::GetTutorial(TutorialID::FirstLevel), &first);
    EXPECT_EQ(TutorialController::GetTutorial(TutorialID::FirstLevel), &first);
    EXPECT_EQ(first.inits, 1) << "initialised once";
    EXPECT_FALSE(first.finished) << "the template never skips";

    // With this one removed, the first tutorial is the only entry left when the controller goes.
    TutorialController::RemoveTutorial(&upgrade);
    EXPECT_EQ(TutorialController::RegisteredCount(), 1u);
    // The checks below run without a frame in between, so unloading and emptying the registry have
    // to happen during the destruction itself. Both tutorials are locals and still alive at this
    // point.
    engine::DestroyImmediate(controller->gameObject());
    EXPECT_EQ(first.unloads, 1) << "the scene's end unloads what is registered";
    EXPECT_EQ(TutorialController::RegisteredCount(), 0u);
}

TEST_F(TutorialTest, EachTutorialKeepsItsOwnSaveObject) {
    EXPECT_EQ(TutorialBaseSave::SaveName(TutorialID::FirstLevel), "TUTORIAL:FirstLevel");
    auto save = Corvane::SaveController::GetSaveObject<TutorialBaseSave>(TutorialBaseSave::SaveName(TutorialID::FirstLevel));
    save->isFinished = true;
    save->progress = 3;
    Corvane::SaveController::Save(true, false);
    // The engine is reset and the save controller started afresh, so the values read next have to
    // come from what was saved. This needs TempDir() to name the same directory as in SetUp.
    engine::Loop::Reset();
    engine::Application::SetPersistentDataPath(TempDir());
    Corvane::SaveController::Init(0.0f);
    // The literal name pins the stored key, so a change in how SaveName builds it would show up
    // here. The WeaponUpgrade object was not written by this test and has to read as unfinished.
    auto again = Corvane::SaveController::GetSaveObject<TutorialBaseSave>("TUTORIAL:FirstLevel");
    EXPECT_TRUE(again->isFinished);
    EXPECT_EQ(again->progress, 3);
    EXPECT_FALSE(Corvane::SaveController::GetSaveObject<TutorialBaseSave>("TUTORIAL:WeaponUpgrade")->isFinished);
}

TEST_F(TutorialTest, ALabelFloatsOverItsObjectUntilDisabled) {
    // The result is not needed, but the call is: the static CreateTutorialLabel returns null when
    // no controller exists, as the next test shows.
    Controller();
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->transform()->SetPosition(Vector3(4, 0, 2));
    TutorialLabelBehaviour* label = TutorialController::CreateTutorialLabel("KILL THE ENEMY", enemy->transform(), Vector3(0, 3, 0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->label->text(), "KILL THE ENEMY");
    // The label has to follow the object, not the place where it was created. After one frame it
    // stands at (6, 0, 2) plus the offset (0, 3, 0), with no lag allowed by the exact comparison.
    enemy->transform()->SetPosition(Vector3(6, 0, 2));
    engine::Loop::Frame();
    EXPECT_EQ(label->transform()->position(), Vector3(6, 3, 2));
    // No frame runs before the check, so the label has to hide within the call.
    label->Disable();
    EXPECT_FALSE(label->gameObject()->activeSelf());
}

// Without a controller both creation calls return null, so their callers have to test the result
// before using it. Updating the arrows must still work on an empty set.
TEST_F(TutorialTest, WithoutTheTutorialObjectThereAreNoLabelsOrArrowsAndNothingBreaks) {
    GameObject* enemy = GameObject::Create("Enemy");
    EXPECT_EQ(TutorialController::CreateTutorialLabel("KILL THE ENEMY", enemy->transform(), Vector3(0)), nullptr);
    EXPECT_EQ(NavigationArrowController::RegisterLineArrow(player, Vector3(10, 0, 0)), nullptr);
    NavigationArrowController::LateUpdate();
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 0);
}

TEST_F(TutorialTest, ALineArrowPointsAlongTheGroundFadesNearItsTargetAndLeavesWhenDisabled) {
    Controller();
    // The watcher is given the same transform as the arrow's start, so both measure from the
    // player.
    DistanceToggle::Init(player);
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->transform()->SetPosition(Vector3(0, 0, 20));
    auto arrow = NavigationArrowController::RegisterLineArrow(player, enemy->transform()->position());
    ASSERT_NE(arrow, nullptr);
    // Registration received a position, (0, 0, 20). Fixing hands over the transform as well, and
    // the later move to (30, 0, 0) is expected to be followed.
    arrow->FixArrowToTarget(enemy->transform());
    const std::vector<Vector3>& line = arrow->LineRenderer()->positions();
    // A fatal check, because the next line indexes the second point.
    ASSERT_EQ(line.size(), 2u);
    // The line runs from the player at z = 0 towards z = 20 and stops 2 short, at z = 18.
    EXPECT_EQ(line[1], Vector3(0, 0, 18)) << "two units short of the target";
    Seconds(0.5f);
    EXPECT_NEAR(arrow->Alpha(), 0.5f, 1e-4f);

    SCOPED_TRACE("a fixed arrow follows its target; the arrow stays on the player");
    enemy->transform()->SetPosition(Vector3(30, 0, 0));
    player->SetPosition(Vector3(2, 0, 0));
    engine::Loop::Frame();
    EXPECT_EQ(arrow->TargetPosition(), Vector3(30, 0, 0));
    EXPECT_EQ(arrow->ArrowTransform()->position(), Vector3(2, 0, 0));
    // From the player at x = 2 to the target at x = 30 the direction is purely along x, so the
    // forward vector has x = 1.
    EXPECT_NEAR(arrow->ArrowTransform()->forward().x, 1.0f, 1e-4f);

    SCOPED_TRACE("near the target it fades out, away again it fades back in");
    // The player is now 5 units from the target at x = 30, close enough for the arrow to fade to 0
    // within 30 frames. Going back to x = 0 makes the distance 30 again.
    player->SetPosition(Vector3(25, 0, 0));
    Seconds(0.5f);
    EXPECT_NEAR(arrow->Alpha(), 0.0f, 1e-4f);
    player->SetPosition(Vector3(0, 0, 0));
    Seconds(0.5f);
    EXPECT_NEAR(arrow->Alpha(), 0.5f, 1e-4f);

    // Disabling does not remove the arrow at once. It still counts as active here and has left the
    // set half a second later.
    arrow->DisableArrow();
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 1);
    Seconds(0.5f);
    EXPECT_EQ(NavigationArrowController::ActiveArrowsCount(), 0);
    // The arrow's object is still read after the arrow has left the set, so leaving switches it
    // off and does not destroy it.
    EXPECT_FALSE(arrow->ArrowTransform()->gameObject()->activeSelf());
    EXPECT_EQ(DistanceToggle::Count(), 0);
}

TEST_F(TutorialTest, TheWatcherTellsEachCrossingOnceAndOnlyForShownToggles) {
    Zone zone, hidden;
    // Both toggles share the same point and distance, so any difference in what they are told
    // comes from this flag.
    hidden.showing = false;
    DistanceToggle::Init(player);
    DistanceToggle::AddObject(&zone);
    // Adding a toggle twice keeps one entry; a second one would tell the zone about every crossing
    // twice.
    DistanceToggle::AddObject(&zone);
    DistanceToggle::AddObject(&hidden);
    EXPECT_EQ(DistanceToggle::Count(), 2);
    // The expected numbers are totals since the start, not changes for one step, so the steps
    // depend on their order.
    struct Step {
        float x;
        int entered, left;
    };
    // The distances to x = 10 are 10, 4, 2, 10, 20 and 0. Starting outside reports nothing, moving
    // to 6 enters, 8 is still inside, 20 leaves, 30 is still outside, and 10 enters a second time.
    for (Step s : {Step{0, 0, 0}, Step{6, 1, 0}, Step{8, 1, 0}, Step{20, 1, 1}, Step{30, 1, 1}, Step{10, 2, 1}}) {
        SCOPED_TRACE(s.x);
        player->SetPosition(Vector3(s.x, 0, 0));
        engine::Loop::RunFrames(2);
        EXPECT_EQ(zone.entered, s.entered);
        EXPECT_EQ(zone.left, s.left);
    }
    EXPECT_EQ(hidden.entered, 0);
    // The player stands on the hidden toggle's point after the last step. Its range is still
    // answered, though it was not told of any entry.
    EXPECT_TRUE(DistanceToggle::IsInRange(&hidden));

    DistanceToggle::Disable();
    // This is 30 units from the zone and would count as leaving it if the watcher were running,
    // raising left to 2.
    player->SetPosition(Vector3(40, 0, 0));
    engine::Loop::RunFrames(2);
    EXPECT_EQ(zone.left, 1) << "a disabled watcher tells nothing";
    // Disabling leaves the entries in place, while unloading drops them. The zones are locals, so
    // their pointers should not stay in the list once the test returns.
    DistanceToggle::Unload();
    EXPECT_EQ(DistanceToggle::Count(), 0);
}

}  // namespace
