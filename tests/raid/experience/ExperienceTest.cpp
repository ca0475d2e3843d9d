// The template experience: levels from the database, collected points applied one level at a time,
// the save object, and the main menu's bar with its stars.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/ui/UI.hpp"
#include "framework/save/SaveController.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/experience/ExperienceController.hpp"
#include "raid/experience/ExperienceUIController.hpp"

// Runs the experience controller through its static calls, first alone and then with the menu bar
// attached. Points take two steps: GainExperience only collects them, and ApplyExperience moves
// them into the total, raises the level and sends the events. SetUp prepares the save controller
// and a tween component, then hands the controller a four-level database, so the tests start at
// level 1 with thresholds 0, 100, 250 and 500. The derived bar fixture builds its UI on top of
// that, and its tests step frames by hand to let stars and bars move.
class ExperienceTest : public EngineTest {
protected:
    // The data path is set before the save controller's Init, and that before the controller's, so
    // progress is kept in the test's own directory. The reload test repeats this order.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPersistentDataPath(TempDir());
        Corvane::SaveController::Init(0.0f);
        engine::GameObject* host = engine::GameObject::Create("[Tween]");
        host->AddComponent<Corvane::Tween>()->Init(100, 10, 10, false);
        database = Database({0, 100, 250, 500});
        engine::GameObject::Create("[GAME]")->AddComponent<ExperienceController>()->Init(database);
    }
    // One entry per requirement, the first being level 1. The vector owns the databases while
    // callers get raw pointers; these stay valid as the vector grows, since only the unique_ptrs
    // move.
    ExperienceDatabase* Database(std::vector<int> requirements) {
        auto db = std::make_unique<ExperienceDatabase>();
        for (int r : requirements) db->experienceData.emplace_back().experienceRequired = r;
        databases.push_back(std::move(db));
        return databases.back().get();
    }
    // Counts 60 frames to a second; the added 0.5 rounds to the nearest frame instead of cutting
    // off, so 1.0 gives 60.
    static void Seconds(float s) { engine::Loop::RunFrames(int(s * 60.0f + 0.5f)); }

    ExperienceDatabase* database = nullptr;
    std::vector<std::unique_ptr<ExperienceDatabase>> databases;
};

TEST_F(ExperienceTest, LevelsOutsideTheListTakeItsNearestEntry) {
    struct Case {
        int level;
        int required;
    };
    // Levels -3 and 0 fall back to the first entry's 0, and 9 falls back to the fourth entry's
    // 500.
    for (Case c : {Case{-3, 0}, Case{0, 0}, Case{1, 0}, Case{2, 100}, Case{4, 500}, Case{9, 500}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(ExperienceController::GetXpPointsRequiredForLevel(c.level), c.required);
    }
    // Database() sets only experienceRequired, so the 3 can't come from the test's own data.
    EXPECT_EQ(database->GetDataForLevel(3)->Level(), 3);
}

TEST_F(ExperienceTest, AppliedPointsRaiseTheLevelByOneACall) {
    std::vector<int> gained;
    int levelUps = 0;
    ExperienceController::ExperienceGained().Add([&](int points) { gained.push_back(points); });
    ExperienceController::LevelIncreased().Add([&] { ++levelUps; });

    ExperienceController::GainExperience(300);
    EXPECT_EQ(ExperienceController::CollectedExperiencePoints(), 300);
    // Collected points stay out of the total until they are applied.
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 0);

    // 300 passes both 100 and 250, yet one call goes from level 1 to 2 only. The points are kept
    // whole, not reduced by the threshold.
    ExperienceController::ApplyExperience();
    EXPECT_EQ(ExperienceController::CurrentLevel(), 2);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 300);
    EXPECT_EQ(ExperienceController::CollectedExperiencePoints(), 0);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(gained, std::vector<int>{300});

    SCOPED_TRACE("nothing collected: nothing happens, though 300 already passes the next threshold");
    ExperienceController::ApplyExperience();
    EXPECT_EQ(ExperienceController::CurrentLevel(), 2);
    EXPECT_EQ(gained.size(), 1u);

    // A single new point is enough for ApplyExperience to act again: the total of 301 is past 250,
    // so level 3 follows.
    ExperienceController::GainExperience(1);
    ExperienceController::ApplyExperience();
    EXPECT_EQ(ExperienceController::CurrentLevel(), 3);
    EXPECT_EQ(levelUps, 2);
}

TEST_F(ExperienceTest, TheBarFillsBetweenTwoThresholdsAndIsEmptyWhenTheyAreEqual) {
    // Setting a level also sets the points to that level's threshold, here 100, which is why the
    // bar starts empty.
    ExperienceController::SetLevelDev(2);
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 100);
    EXPECT_FLOAT_EQ(ExperienceController::CurrentFillAmount(), 0.0f);
    // Level 2 runs from 100 to 250, so 175 gives 75 / 150 = 0.5.
    ExperienceController::SetExperiencePoints(175);
    EXPECT_FLOAT_EQ(ExperienceController::CurrentFillAmount(), 0.5f);
    ExperienceController::SetLevelDev(4);
    // Level 4 is the last entry, so the next level's threshold is 500 as well. The span is zero
    // and the fill must come out as 0, however far the points go beyond it.
    ExperienceController::SetExperiencePoints(900);
    EXPECT_FLOAT_EQ(ExperienceController::CurrentFillAmount(), 0.0f);
}

TEST_F(ExperienceTest, AnEmptyDatabaseAsksForNothingAndRaisesNoLevel) {
    // The static calls answer for the controller initialised last, so this one takes over from the
    // one made in SetUp.
    engine::GameObject::Create("[GAME 2]")->AddComponent<ExperienceController>()->Init(Database({}));
    EXPECT_EQ(ExperienceController::CurrentLevelData(), nullptr);
    EXPECT_EQ(ExperienceController::GetXpPointsRequiredForLevel(1), 0);
    ExperienceController::GainExperience(50);
    // The points still move from collected to total. The requirement reads 0 and 50 is above it,
    // but without entries the level has to stay at 1.
    ExperienceController::ApplyExperience();
    EXPECT_EQ(ExperienceController::ExperiencePoints(), 50);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 1);
    EXPECT_FLOAT_EQ(ExperienceController::CurrentFillAmount(), 0.0f);
}

TEST_F(ExperienceTest, CollectedPointsWaitInTheSaveObjectForTheNextRun) {
    ExperienceController::GainExperience(40);
    EXPECT_TRUE(Corvane::SaveController::IsSaveRequired());
    Corvane::SaveController::Save(true, false);
    // The reset stands for a restart, so path and save controller are set up again before a
    // controller is made. The database belongs to the fixture and outlives the reset.
    engine::Loop::Reset();
    engine::Application::SetPersistentDataPath(TempDir());
    Corvane::SaveController::Init(0.0f);

    EXPECT_EQ(ExperienceController::CollectedExperiencePoints(), 0) << "not initialised yet";
    engine::GameObject::Create("[GAME]")->AddComponent<ExperienceController>()->Init(database);
    EXPECT_EQ(ExperienceController::CollectedExperiencePoints(), 40);
    EXPECT_EQ(ExperienceController::CurrentLevel(), 1);
}

// The main menu's bar, as a scene lays it out: two bars, two texts and the stars with their icon.
class ExperienceBarTest : public ExperienceTest {
protected:
    // The bar is left uninitialised, so that a test can set a level or take the stars away before
    // it calls Init.
    void SetUp() override {
        ExperienceTest::SetUp();
        engine::Screen::SetSize(800, 600);
        engine::GameObject* canvas = engine::ui::CreateUIObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject* barObject = engine::ui::CreateUIObject("Experience", canvas->transform());
        bar = barObject->AddComponent<ExperienceUIController>();
        bar->expProgressFillImage = Bar("Fill", barObject);
        bar->expProgressBackFillImage = Bar("Back Fill", barObject);
        bar->expLevelText =
            engine::ui::CreateUIObject("Level", barObject->transform())->AddComponent<engine::ui::Text>();
        bar->expProgressText =
            engine::ui::CreateUIObject("Progress", barObject->transform())->AddComponent<engine::ui::Text>();

        // Holds back waking until SetUp ends, so the stars manager wakes with its holder, icon and
        // templates already set.
        engine::BuildScope scope;
        auto* stars = engine::ui::CreateUIObject("Stars", canvas->transform())->AddComponent<ExperienceStarsManager>();
        stars->starsHolder = engine::ui::RectOf(stars);
        stars->starIconTransform = engine::ui::RectOf(engine::ui::CreateUIObject("Star Icon", barObject->transform()));
        stars->particlesParent = stars->transform();
        stars->starUIPrefab = Template<engine::ui::Image>("Star");
        stars->particlePrefab = Template<UIParticle>("Star Particle");
        stars->trailPrefab = Template<UIParticleTrail>("Star Trail");
        bar->starsManager = stars;
    }
    static SlicedFilledImage* Bar(const char* name, engine::GameObject* parent) {
        return engine::ui::CreateUIObject(name, parent->transform())->AddComponent<SlicedFilledImage>();
    }
    template <class T>
    static engine::ObjectTemplate Template(const char* name) {
        // The name is captured as a pointer, not copied, so it must outlive the template; the
        // string literals passed above do.
        return {name, [name](engine::Transform* parent) {
                    engine::GameObject* go = engine::ui::CreateUIObject(name, parent);
                    go->AddComponent<engine::ui::Image>();
                    // Every template gets an Image; T is added only when it is another component,
                    // so the star doesn't end up with two.
                    if constexpr (!std::is_same_v<T, engine::ui::Image>) go->AddComponent<T>();
                    return go;
                }};
    }
    std::string Text(const engine::Ref<engine::ui::Text>& text) const { return text->text(); }

    ExperienceUIController* bar = nullptr;
};

TEST_F(ExperienceBarTest, StarsLandOnTheIconThenTheBarFills) {
    ExperienceController::SetLevelDev(2);
    bar->Init();
    EXPECT_EQ(Text(bar->expLevelText), "2");
    // The text counts from the current level's threshold: 100 - 100 = 0 out of 250 - 100 = 150.
    EXPECT_EQ(Text(bar->expProgressText), "0/150");
    EXPECT_FALSE(bar->expProgressBackFillImage->gameObject()->activeSelf());

    ExperienceController::GainExperience(75);
    ExperienceController::ApplyExperience();
    // The 75 points send off 75 stars, and the loop below relies on them being in the air.
    ASSERT_EQ(bar->starsManager->FlyingStars(), 75u);

    SCOPED_TRACE("while the stars land, the back bar runs ahead of the front one");
    bool sawBackAhead = false;
    // Stops after 120 frames at the latest, so stars that never land fail the count below instead
    // of hanging the test.
    for (int i = 0; i < 120 && bar->starsManager->FlyingStars() > 0; ++i) {
        engine::Loop::Frame();
        if (bar->expProgressBackFillImage->gameObject()->activeSelf() &&
            bar->expProgressBackFillImage->fillAmount() > bar->expProgressFillImage->fillAmount())
            sawBackAhead = true;
    }
    EXPECT_EQ(bar->starsManager->FlyingStars(), 0u);
    EXPECT_TRUE(sawBackAhead);
    // The front bar hasn't moved when the last star lands; it catches up during the second that
    // follows.
    EXPECT_FLOAT_EQ(bar->expProgressFillImage->fillAmount(), 0.0f);

    Seconds(1.0f);
    EXPECT_FLOAT_EQ(bar->expProgressFillImage->fillAmount(), 0.5f);
    EXPECT_EQ(Text(bar->expProgressText), "75/150");
    EXPECT_FALSE(bar->expProgressBackFillImage->gameObject()->activeSelf());
}

TEST_F(ExperienceBarTest, ABarWithoutStarsStillCatchesUp) {
    // Cleared before Init, so the bar never works with a stars manager. At level 1 the span is 0
    // to 100, and 50 points fill half.
    bar->starsManager = nullptr;
    bar->Init();
    ExperienceController::GainExperience(50);
    ExperienceController::ApplyExperience();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(bar->expProgressFillImage->fillAmount(), 0.5f);
    EXPECT_EQ(Text(bar->expProgressText), "50/100");
}
