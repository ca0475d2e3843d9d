/*
 * Runs game loads through simulated frames and checks their order, timing and failure handling
 * from the outside. The fixture subscribes to the loading events before anything starts, and the
 * tests read the reports, finish count and times it collects. An unready item library or an
 * unfinished task holds back the scene load; after that, loading ends once the minimum time is
 * over and, in manual mode, the game has given its mark. Scene 0 has to be up first, because
 * loading needs the tween engine and the Initializer.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "StartupFixture.hpp"
#include "framework/loading/GameLoading.hpp"
#include "framework/tween/Tween.hpp"

using namespace Corvane;
using engine::Log;
using engine::LogLevel;

namespace {

// A task that does what the test tells it when activated, and notes the frame.
class ScriptedTask final : public LoadingTask {
public:
    // Without a callback the task does nothing when activated and stays active until the test
    // calls CompleteTask. That is how a test holds loading at a chosen point.
    explicit ScriptedTask(std::function<void(ScriptedTask&)> onActivated = nullptr)
        : onActivated_(std::move(onActivated)) {}
    // Stays -1 until the task is activated.
    int activatedInFrame = -1;

protected:
    void OnTaskActivated() override {
        // Noted before the callback, so the frame is known even when the callback throws.
        activatedInFrame = engine::Time::frameCount();
        if (onActivated_) onActivated_(*this);
    }

private:
    std::function<void(ScriptedTask&)> onActivated_;
};

struct GameLoadingTest : StartupTest {
    void SetUp() override {
        StartupTest::SetUp();
        // Subscribing here, before a test starts loading, catches the very first report too. Both
        // lists grow together, so the same index in states and messages belongs to one report.
        GameLoading::OnLoading().Add([this](float state, const std::string& message) {
            states.push_back(state);
            messages.push_back(message);
        });
        GameLoading::OnLoadingFinished().Add([this] {
            ++finished;
            finishedAt = Now();
        });
    }
    // Scene 0 up, then loading from now.
    void StartLoading() {
        StartSceneZero();
        // Taken after scene 0 is up, so its start-up doesn't count towards the measured loading
        // time.
        startedAt = Now();
        // The flag starts false and turns true only if the callback runs while finished is still
        // 0. One check therefore covers both that it was called and that it came before the finish
        // event.
        GameLoading::LoadGameScene([this] { callbackBeforeFinish = finished == 0; });
    }
    // The limit is passed on in frames, at 60 a second: the default 30 s becomes 1800. A load that
    // never ends stops there, so callers still have to check finished.
    void RunUntilFinished(double maxSeconds = 30.0) {
        engine::Loop::RunUntil([this] { return finished > 0; }, int(maxSeconds * 60));
    }

    std::vector<float> states;
    std::vector<std::string> messages;
    int finished = 0;
    float finishedAt = -1.0f;
    float startedAt = 0.0f;
    bool callbackBeforeFinish = false;
};

TEST_F(GameLoadingTest, TheNextSceneActivatesEarlyButLoadingEndsAfterTwoSecondsOfRealTime) {
    BuildList();
    StartLoading();
    RunUntilFinished();

    ASSERT_EQ(finished, 1);
    EXPECT_EQ(sceneOneLoads, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 1);
    // The scene is active within 0.2 s, while the finish below comes between 2.0 and 2.1 s. The
    // rest of the time is the floor, not the scene load.
    EXPECT_LT(sceneOneLoadedAt - startedAt, 0.2f);
    EXPECT_GE(finishedAt - startedAt, GameLoading::MINIMUM_LOADING_TIME);
    EXPECT_LT(finishedAt - startedAt, GameLoading::MINIMUM_LOADING_TIME + 0.1f);
    EXPECT_TRUE(callbackBeforeFinish);

    // The message first (progress 0), then state 1.0 every frame of the load, then the arrival.
    ASSERT_GT(messages.size(), 100u);
    EXPECT_EQ(states.front(), 0.0f);
    EXPECT_EQ(messages.front(), "末日加载中...");
    // Leaves out the first and the last report, which are checked on their own.
    for (size_t i = 1; i + 1 < messages.size(); ++i) {
        EXPECT_EQ(states[i], 1.0f);
        EXPECT_EQ(messages[i], "末日加载中...");
    }
    EXPECT_EQ(messages.back(), "已进入营地！");
    EXPECT_EQ(states.back(), 1.0f);
    EXPECT_TRUE(Log::Contains("[Loading]: Loading scene 1 (Next).", LogLevel::Info));

    // Another second shows that the finish event isn't raised again.
    engine::Loop::RunSeconds(1.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(GameLoadingTest, APausedGameDoesNotStretchTheRealTimeFloor) {
    BuildList();
    // No item library is created here. Waiting for one runs on game time and would hold the load
    // up for as long as the pause lasts.
    engine::Time::SetTimeScale(0.0f);
    StartLoading();
    RunUntilFinished();
    ASSERT_EQ(finished, 1);
    EXPECT_GE(finishedAt - startedAt, GameLoading::MINIMUM_LOADING_TIME);
    EXPECT_LT(finishedAt - startedAt, GameLoading::MINIMUM_LOADING_TIME + 0.1f);
}

TEST_F(GameLoadingTest, LoadingLooksForTheItemLibraryEveryHalfSecondOfGameTime) {
    library = Library(false);
    BuildList();
    StartLoading();
    // The look at 0.5 s has already found the library unready. Becoming ready at 0.7 s is
    // therefore noticed at 1.0 s, when the next look is due.
    engine::Loop::RunSeconds(0.7);
    EXPECT_EQ(GameLoading::loadingOperation(), nullptr);

    library->SetInitialized(true);
    engine::Loop::RunUntil([] { return GameLoading::loadingOperation() != nullptr; }, 120);
    const float readyAt = Now() - startedAt;
    EXPECT_NEAR(readyAt, 1.0f, 0.05f);  // the second look, not the moment it became ready

    RunUntilFinished();
    // The minimum time counts from the start of the scene load, not from the call to
    // LoadGameScene: 1.0 s of waiting plus 2.0 s makes about 3.0 s. The 0.02 s allows for frame
    // steps.
    EXPECT_GE(finishedAt - startedAt, readyAt + GameLoading::MINIMUM_LOADING_TIME - 0.02f);
}

TEST_F(GameLoadingTest, TheLibraryWaitStandsStillWhilePaused) {
    library = Library(false);
    BuildList();
    StartLoading();
    // Ready right after loading began, so just the pause keeps the next look from happening. Once
    // time runs again, 0.6 s is enough to reach the half-second look.
    library->SetInitialized(true);
    engine::Time::SetTimeScale(0.0f);
    engine::Loop::RunSeconds(2.0);
    EXPECT_EQ(GameLoading::loadingOperation(), nullptr);
    engine::Time::SetTimeScale(1.0f);
    engine::Loop::RunSeconds(0.6);
    EXPECT_NE(GameLoading::loadingOperation(), nullptr);
}

TEST_F(GameLoadingTest, TasksRunOneAfterAnotherAndAFailedOneDoesNotStopLoading) {
    auto quick = std::make_shared<ScriptedTask>([](ScriptedTask& t) { t.CompleteTask(CompleteStatus::Completed); });
    auto slow = std::make_shared<ScriptedTask>();
    auto throwing = std::make_shared<ScriptedTask>([](ScriptedTask&) { throw std::runtime_error("no network"); });
    std::vector<CompleteStatus> reported;
    throwing->OnTaskCompleted.Add([&](CompleteStatus s) { reported.push_back(s); });
    // The local pointers share ownership with the loader, so the tasks can still be completed and
    // questioned later in the test.
    for (auto& task : {quick, slow, throwing}) GameLoading::AddTask(task);

    BuildList();
    StartLoading();
    // The first task completes inside its own activation, so it is already finished when
    // StartLoading returns. The next one still has to wait for the following frame.
    const int start = quick->activatedInFrame;
    EXPECT_TRUE(quick->IsFinished());
    EXPECT_FALSE(slow->IsActive());

    engine::Loop::Frame();
    EXPECT_EQ(slow->activatedInFrame, start + 1);  // the finished task cost one frame
    // The unfinished second task blocks both the third task and the scene load, however many
    // frames pass.
    engine::Loop::RunFrames(5);
    EXPECT_FALSE(throwing->IsActive());
    EXPECT_EQ(GameLoading::loadingOperation(), nullptr);

    slow->CompleteTask(CompleteStatus::Skipped);
    slow->CompleteTask(CompleteStatus::Failed);  // only the first report counts
    EXPECT_EQ(slow->Status(), CompleteStatus::Skipped);
    engine::Loop::RunFrames(2);
    // The exception doesn't leave the loader: it is logged, turned into the status Failed and
    // reported to the task's listeners once. Loading then goes on to the scene.
    EXPECT_TRUE(throwing->IsFinished());
    EXPECT_EQ(throwing->Status(), CompleteStatus::Failed);
    EXPECT_EQ(reported, (std::vector<CompleteStatus>{CompleteStatus::Failed}));
    EXPECT_TRUE(Log::Contains("[Loading]: A loading task failed: no network", LogLevel::Error));

    RunUntilFinished();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(sceneOneLoads, 1);
}

TEST_F(GameLoadingTest, AMissingNextSceneIsLoggedAndTheLoadingScreenStays) {
    BuildList(nullptr, false);
    StartLoading();
    // Longer than the two-second minimum, so a load that wrongly went on would have finished by
    // now.
    engine::Loop::RunSeconds(3.0);
    EXPECT_TRUE(Log::Contains("[Loading]: First scene is missing!", LogLevel::Error));
    EXPECT_TRUE(Log::Contains("[Loading]: The next scene couldn't be loaded. Loading stopped.", LogLevel::Error));
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "已进入营地！"), 0);
}

TEST_F(GameLoadingTest, ManualModeWaitsForTheSceneAndWarnsOnceAfterTenSeconds) {
    GameLoading::EnableManualControlMode();
    BuildList();
    GameLoading::MarkAsReadyToHide();  // before the load: cleared when it starts
    StartLoading();
    // Past the two-second minimum, so the missing mark is all that holds the finish back. It also
    // shows that the mark given before the load no longer counts.
    engine::Loop::RunSeconds(2.2);
    EXPECT_FALSE(GameLoading::isReadyToHide());
    EXPECT_EQ(finished, 0);

    // Now 12.2 s after the start, which is beyond ten seconds of waiting even when they are
    // counted from the end of the two-second minimum.
    engine::Loop::RunSeconds(10.0);
    const char* warning =
        "[Loading]: Seems like you forget to call MarkAsReadyToHide method to finish the loading process.";
    EXPECT_EQ(Log::Count(warning), 1);
    EXPECT_EQ(finished, 0);

    GameLoading::MarkAsReadyToHide();
    engine::Loop::RunFrames(3);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(messages.back(), "已进入营地！");
    // Long enough for a second warning to appear if the check kept running after the finish.
    engine::Loop::RunSeconds(11.0);
    EXPECT_EQ(Log::Count(warning), 1);
}

TEST_F(GameLoadingTest, ManualModeMarkedInTimeFinishesWithoutTheWarning) {
    GameLoading::EnableManualControlMode();
    BuildList();
    StartLoading();
    engine::Loop::RunSeconds(3.0);
    GameLoading::MarkAsReadyToHide();
    RunUntilFinished();
    // The mark came at about 3 s, before the warning was due. Running on past ten more seconds
    // shows that no late warning follows a finished load.
    engine::Loop::RunSeconds(11.0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Log::Contains("MarkAsReadyToHide", LogLevel::Error));
}

TEST_F(GameLoadingTest, SimpleLoadRunsTheTasksAndLoadsNoScene) {
    auto task = std::make_shared<ScriptedTask>();
    GameLoading::AddTask(task);
    BuildList();
    StartSceneZero();
    bool called = false;
    GameLoading::SimpleLoad([&] { called = true; });
    // The open task holds back the finish here too, so SimpleLoad differs from a full load in what
    // follows the tasks.
    engine::Loop::RunFrames(3);
    EXPECT_EQ(finished, 0);
    task->CompleteTask(CompleteStatus::Completed);
    engine::Loop::RunFrames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(called);
    // Runs on well after the finish, to catch a scene load that starts late.
    engine::Loop::RunSeconds(3.0);
    EXPECT_EQ(sceneOneLoads, 0);
    EXPECT_EQ(GameLoading::loadingOperation(), nullptr);
}

TEST_F(GameLoadingTest, WithoutTheTweenEngineOrTheInitializerLoadingReportsWhyAndStops) {
    BuildList();
    // Both the tween engine and the Initializer are absent here, and the tween engine is the one
    // reported. The second call adds just the tween engine, which brings the other message to
    // light.
    GameLoading::LoadGameScene(nullptr);  // nothing started yet
    EXPECT_TRUE(Log::Contains("[Loading]: The tween engine isn't initialized, so loading can't start.", LogLevel::Error));

    engine::GameObject::Create("Tween")->AddComponent<Tween>()->Init(10, 10, 0, false);
    GameLoading::LoadGameScene(nullptr);
    EXPECT_TRUE(Log::Contains("[Loading]: There's no Initializer, so loading can't go on.", LogLevel::Error));
    // Gives a load that had started in spite of the errors enough time to finish and be noticed.
    engine::Loop::RunSeconds(3.0);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(sceneOneLoads, 0);
}

}  // namespace
