/*
 * Checks the loading screen from its first frame in scene 0 to its fade over scene 1, and the gate
 * that holds loading back while a platform login is pending. The fixture only queues a builder for
 * the screen; StartSceneZero brings it to life, so a test sets `vossik` and any login handler
 * before that call. The tests then step the engine loop and read the screen's fields, the static
 * GameLoading state and the count of scene 1 loads.
 */
#include <string>

#include "StartupFixture.hpp"
#include "framework/loading/GameLoading.hpp"
#include "framework/loading/LoadingGraphics.hpp"

using namespace Corvane;
using engine::GameObject;
using engine::Log;
using engine::LogLevel;

namespace {

// Scene 0 with a loading screen: a canvas group over a text and the three login buttons.
struct LoadingGraphicsTest : StartupTest {
    void SetUp() override {
        StartupTest::SetUp();
        // The builder captures `this` and reads `vossik` when it runs, not here, so a test body
        // can still choose the login mode after SetUp.
        sceneZeroExtras.push_back([this] {
            GameObject* root = UiCanvas("Loading Screen");
            auto* screen = root->AddComponent<LoadingGraphics>();
            screen->backgroundImage = root->AddComponent<engine::ui::CanvasGroup>();
            screen->canvasScaler = root->AddComponent<engine::ui::CanvasScaler>();
            screen->loadingText = Box("Text", root->transform(), {400, 100}, {600, 60})->AddComponent<engine::ui::Text>();
            screen->VossikButton = Box("Login", root->transform(), {400, 300}, {200, 60})->AddComponent<engine::ui::Button>();
            screen->QQButton = Box("Second", root->transform(), {400, 200}, {200, 60})->AddComponent<engine::ui::Button>();
            screen->LoginOutButton = Box("Logout", root->transform(), {700, 550}, {150, 50})->AddComponent<engine::ui::Button>();
            screen->IsVossik = vossik;
            this->screen = screen;
        });
        BuildList();
    }
    static bool Shown(const engine::Ref<engine::ui::Button>& b) { return b->gameObject()->activeSelf(); }
    const std::string& Message() const { return screen->loadingText->text(); }

    bool vossik = false;
    // A Ref tests false once its object is destroyed. The end of the fade is detected that way,
    // which a raw pointer could not show.
    engine::Ref<LoadingGraphics> screen;
};

TEST_F(LoadingGraphicsTest, WithoutPlatformLoginLoadingBeginsAtOnceAndTheScreenFadesOverTheNextScene) {
    StartSceneZero();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->loadingText->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(screen->VossikButton));
    EXPECT_FALSE(Shown(screen->QQButton));
    EXPECT_EQ(Message(), "末日加载中...");
    EXPECT_EQ(screen->gameObject()->scene(), engine::SceneManager::persistentScene());
    EXPECT_NE(GameLoading::loadingOperation(), nullptr);
    EXPECT_FLOAT_EQ(screen->canvasScaler->matchWidthOrHeight, 1.0f);  // 800x600 is wider than 9:16

    engine::Loop::RunSeconds(1.0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 1);
    ASSERT_TRUE(screen);  // kept across the switch
    EXPECT_EQ(Message(), "末日加载中...");

    int finished = 0;
    GameLoading::OnLoadingFinished().Add([&] { ++finished; });
    engine::Loop::RunUntil([&] { return finished > 0; }, 120);
    // The handler counts its calls, so this fails both when the signal never comes before the wait
    // gives up and when it comes twice.
    ASSERT_EQ(finished, 1);
    EXPECT_EQ(Message(), "已进入营地！");

    engine::Time::SetTimeScale(0.0f);  // the fade runs in real time
    engine::Loop::RunSeconds(0.3);
    ASSERT_TRUE(screen);
    EXPECT_GT(screen->backgroundImage->alpha, 0.0f);
    EXPECT_LT(screen->backgroundImage->alpha, 1.0f);
    EXPECT_LT(screen->loadingText->color.a, 1.0f);
    // With the 0.3 s above this makes 0.65 s of real time. The fade must still be under way at 0.3
    // s and the screen destroyed by 0.65 s.
    engine::Loop::RunSeconds(0.35);
    EXPECT_FALSE(screen);
}

TEST_F(LoadingGraphicsTest, WithPlatformLoginNothingLoadsUntilThePlatformIsReady) {
    vossik = true;
    int logins = 0;
    // The handler only counts and never calls OnLoad, so the screen stays in its waiting state.
    LoadingGraphics::SetPlatformLogin([&](LoadingGraphics&) { ++logins; });
    StartSceneZero();
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(Shown(screen->VossikButton));
    EXPECT_TRUE(Shown(screen->QQButton));
    EXPECT_FALSE(screen->loadingText->gameObject()->activeSelf());

    engine::Loop::RunSeconds(3.0);
    EXPECT_EQ(GameLoading::loadingOperation(), nullptr);
    EXPECT_EQ(sceneOneLoads, 0);

    // Called by hand in place of a platform reporting that it is ready. The same 3 s that loaded
    // nothing before now bring exactly one load of scene 1.
    screen->OnLoad();
    EXPECT_FALSE(Shown(screen->VossikButton));
    EXPECT_FALSE(Shown(screen->QQButton));
    EXPECT_FALSE(Shown(screen->LoginOutButton));
    EXPECT_TRUE(screen->loadingText->gameObject()->activeSelf());
    EXPECT_EQ(Message(), "末日加载中...");
    engine::Loop::RunSeconds(3.0);
    EXPECT_EQ(sceneOneLoads, 1);
}

TEST_F(LoadingGraphicsTest, PlatformLoginSwitchedOnWithoutALoginWaitsAndSaysWhy) {
    vossik = true;
    // No login handler is set in this test, so nothing would ever call OnLoad; the error is what
    // tells a stuck start from a slow one.
    StartSceneZero();
    EXPECT_TRUE(Log::Contains("[Loading]: Platform login is switched on, but this build has no platform login.",
                              LogLevel::Error));
    engine::Loop::RunSeconds(3.0);
    EXPECT_EQ(sceneOneLoads, 0);
}

}  // namespace
