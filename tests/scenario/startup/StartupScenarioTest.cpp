// The game as `holdout --headless --script tests/scenario/login.json` runs it: the shipped content, scene 0,
// the loading screen with its platform login (the local platform's answers), the camp.
#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "ScenarioLogin.hpp"
#include "content/Game.hpp"
#include "engine/device/NativeToast.hpp"
#include "engine/sdk/LocalPlatformSdk.hpp"
#include "engine/ui/UI.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/currency/CurrencyController.hpp"
#include "framework/haptic/Haptic.hpp"
#include "framework/init/Initializer.hpp"
#include "framework/init/SystemMessage.hpp"
#include "framework/loading/GameLoading.hpp"
#include "framework/loading/LoadingGraphics.hpp"
#include "framework/messages/MessageUI.hpp"
#include "framework/tween/Tween.hpp"
#include "online/login/LoginManager.hpp"
#include "raid/control/Control.hpp"
#include "raid/control/KeyboardControl.hpp"

using namespace Corvane;
using engine::Log;
using engine::LogLevel;

namespace {

// Plays the start of the game in a fresh engine and checks what is up at each stage. The set-up
// hooks three handlers that write realtime stamps into the fixture, for the moment the login opens
// the game, the load of scene 1 and the end of loading, and leaves scene 0 built. A test then
// calls ReachTheCamp, which passes the login screen and runs the loop until the last stamp is set.
// The tests compare the stamps with one another, read the start-up log, and look at the loading
// screen and the camp's toasts.
struct StartupScenario : EngineTest {
    void SetUp() override {
        // The base set-up comes first because it resets the loop and clears the log; the data
        // path, content and handlers below belong to the engine it leaves, and StartUpLines then
        // finds only the lines of this start.
        EngineTest::SetUp();
        engine::Application::SetPersistentDataPath(TempDir());
        content::Install(std::string(HOLDOUT_SOURCE_DIR) + "/content");
        // Added before any scene is loaded, so that the camp's load cannot be missed. Scene 0
        // passes through here too, hence the test for build index 1.
        engine::SceneManager::sceneLoaded.Add([this](engine::Scene* scene) {
            if (scene->buildIndex() == 1) campAt = engine::Time::realtimeSinceStartup();
        });
        engine::SceneManager::LoadScene(0);
        engine::Loop::Frame();  // scene 0 is built at the end of this frame
        // The login manager comes with scene 0, so its event can be hooked only after the frame
        // above. A fatal failure here keeps the test body from running.
        ASSERT_NE(LoginManager::instance(), nullptr);
        LoginManager::instance()->OpenGameEvent.Add([this] { loadingFrom = engine::Time::realtimeSinceStartup(); });
        GameLoading::OnLoadingFinished().Add([this] { finishedAt = engine::Time::realtimeSinceStartup(); });
    }
    // Call it once per test, straight after the set-up or after checks on the login screen: it
    // needs that screen still waiting for the player.
    void ReachTheCamp() {
        ASSERT_TRUE(scenario::PassLoginScreen());
        engine::Loop::RunUntil([this] { return finishedAt >= 0.0f; }, 600);
        // The run above can also end at its limit with loading unfinished; the stamp tells the two
        // apart.
        ASSERT_GE(finishedAt, 0.0f);
    }
    static std::vector<std::string> StartUpLines() {
        std::vector<std::string> lines;
        // rfind with position 0 can match only at the very start, so a line that merely mentions a
        // tag further on is left out. Log order is kept, which the indexed checks rely on.
        for (const auto& line : Log::Lines())
            if (line.text.rfind("[Initializer]", 0) == 0 || line.text.rfind("[Loading]", 0) == 0)
                lines.push_back(line.text);
        return lines;
    }

    // A negative stamp means the event has not happened yet; the handlers overwrite it with the
    // realtime clock.
    float loadingFrom = -1.0f;
    float campAt = -1.0f;
    float finishedAt = -1.0f;
};

TEST_F(StartupScenario, AHeadlessStartGoesFromSceneZeroToTheCampBehindTheLoadingScreen) {
    // Scene 0: the initializer kept for the run, its overlay under it, the loading screen up.
    Initializer* initializer = Initializer::initializer();
    ASSERT_NE(initializer, nullptr);
    EXPECT_EQ(initializer->gameObject()->scene(), engine::SceneManager::persistentScene());
    ASSERT_NE(SystemMessage::floatingMessage(), nullptr);
    EXPECT_EQ(SystemMessage::floatingMessage()->transform()->parent(), initializer->transform());
    EXPECT_EQ(Tween::instance()->gameObject(), initializer->gameObject());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::NeverSleep);
    EXPECT_TRUE(AudioController::IsInitialized());
    EXPECT_EQ(AudioController::audioSourcesPool().size(), 10u);
    EXPECT_TRUE(CurrencyController::IsInitialized());
    EXPECT_TRUE(Haptic::IsInitialized());
    // The desktop is played from the keyboard; its source stays with the initializer.
    EXPECT_EQ(Control::GetInputType(), InputType::Keyboard);
    auto* keyboard = dynamic_cast<KeyboardControl*>(Control::CurrentControl());
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->gameObject(), initializer->gameObject());
    // Held as a Ref, not a plain pointer, because the screen is destroyed during this test and the
    // Ref then tests false, which is checked after the fade-out.
    engine::Ref<LoadingGraphics> screen(engine::FindObjectOfType<LoadingGraphics>());
    ASSERT_TRUE(screen);
    // The platform login first: its button up, nothing loading until compliance lets the player in.
    EXPECT_TRUE(screen->VossikButton->gameObject()->activeSelf());
    EXPECT_FALSE(screen->loadingText->gameObject()->activeSelf());
    engine::Loop::RunSeconds(1.0);
    // A second spent idle at the login must change nothing: scene 0 is still active and the game
    // has not been opened.
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->buildIndex(), 0);
    EXPECT_LT(loadingFrom, 0.0f);

    ReachTheCamp();
    EXPECT_GE(loadingFrom, 0.0f);
    EXPECT_EQ(LoginManager::instance()->ID, "local-player-0001");
    EXPECT_TRUE(Log::Contains("登录成功，当前用户 ID：local-player-0001"));
    EXPECT_TRUE(Log::Contains("[Native Toast] 欢迎游玩！"));
    EXPECT_FALSE(screen->VossikButton->gameObject()->activeSelf());
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Camp");
    EXPECT_GE(campAt, 0.0f);
    EXPECT_LT(campAt - loadingFrom, 0.2f);  // the camp is up long before the screen goes
    // The camp loads quickly, so it is the minimum time that keeps the screen up. With a minimum
    // of 2 seconds, opening at 1.5 would allow finishing no earlier than 3.5.
    EXPECT_GE(finishedAt - loadingFrom, GameLoading::MINIMUM_LOADING_TIME);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->loadingText->text(), "已进入营地！");

    const std::vector<std::string> lines = StartUpLines();
    // Nine modules plus the start and end of loading make 11. The check is fatal because the lines
    // are indexed next.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "[Initializer]: Initializer Settings module is initialized.");
    EXPECT_EQ(lines[1], "[Initializer]: Save Controller module is initialized.");
    EXPECT_EQ(lines[2], "[Initializer]: Tween module is initialized.");
    EXPECT_EQ(lines[3], "[Initializer]: Audio Controller module is initialized.");
    EXPECT_EQ(lines[4], "[Initializer]: Currencies module is initialized.");
    EXPECT_EQ(lines[5], "[Initializer]: Haptic module is initialized.");
    EXPECT_EQ(lines[6], "[Initializer]: Screen Settings module is initialized.");
    EXPECT_EQ(lines[7], "[Initializer]: Control Manager module is initialized.");
    EXPECT_EQ(lines[8], "[Initializer]: Game Settings module is initialized.");
    EXPECT_EQ(lines[9], "[Loading]: Loading scene 1 (Camp).");
    // Only the beginning is compared, so the last digits may vary: 2.01 passes, 2.10 does not.
    EXPECT_EQ(lines[10].rfind("[Loading]: Loading finished after 2.0", 0), 0u) << lines[10];

    engine::Loop::RunSeconds(0.65);  // the fade-out
    EXPECT_FALSE(screen);
    EXPECT_NE(Initializer::initializer(), nullptr);

    EXPECT_FALSE(Log::Contains("", LogLevel::Error));
    EXPECT_FALSE(Log::Contains("", LogLevel::Warning));
    EXPECT_FALSE(Log::Contains("local-platform-token-0001"));  // the account's token never reaches the log
}

TEST_F(StartupScenario, TheCampShowsToastsWithTheCoinAndAdvertIcons) {
    ReachTheCamp();
    ASSERT_NE(MessageUI::Instance(), nullptr);
    MessageUI::ShowMessage("花费100<sprite=0>，观看<sprite=1>广告");
    ASSERT_EQ(MessageUI::Instance()->MessageUI_Items.size(), 1u);
    const engine::ui::Text* text = MessageUI::Instance()->MessageUI_Items[0]->MessageText.get();
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->spriteSheet);
    engine::Loop::Frame();

    std::vector<std::string> sprites;
    // A sprite tag is laid out as a glyph whose character is 0, with its place in the sheet in
    // spriteIndex. The letters are skipped, so tags 0 and 1 must give coin and then advert, in
    // text order.
    for (const auto& glyph : text->Layout().glyphs)
        if (glyph.character == 0) sprites.push_back(text->spriteSheet->At(glyph.spriteIndex)->name());
    EXPECT_EQ(sprites, (std::vector<std::string>{"coin", "advert"}));

    engine::Time::SetTimeScale(0.0f);  // a paused screen still lets its toasts go
    engine::Loop::RunSeconds(2.5);
    // A toast that has gone is switched off but stays in the list, so item 0 can still be read.
    EXPECT_FALSE(MessageUI::Instance()->MessageUI_Items[0]->gameObject()->activeSelf());
}

}  // namespace
