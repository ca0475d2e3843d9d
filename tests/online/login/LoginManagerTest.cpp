// The account holder over the hand-driven platform SDK: login paths, every compliance verdict, the panel.
#include <thread>

#include "LoginFixture.hpp"
#include "engine/sdk/ManualPlatformSdk.hpp"

using engine::Log;
using engine::Loop;

namespace {

// The manual SDK holds each request until the test completes it, so the tests can look at the
// holder between a request and its answer, and can send verdicts late, twice or from another
// thread.
struct LoginManagerTest : LoginFixture {
    void SetUp() override {
        LoginFixture::SetUp();
        sdk = new engine::ManualPlatformSdk;
        engine::PlatformSdk::SetInstance(std::unique_ptr<engine::PlatformSdk>(sdk));
    }
    // A new holder over a new SDK, as at the start of a run.
    void Fresh() {
        // The old holder goes before the SDK is replaced and a new holder is made. Left alive, it
        // would cause the new one to destroy itself.
        if (login) engine::DestroyImmediate(login->gameObject());
        login = nullptr;
        opened = switched = 0;
        loginEvents.clear();
        Log::Clear();
        // An 1100 verdict leaves time stopped, which would carry over into the next case.
        engine::Time::SetTimeScale(1.0f);
        sdk = new engine::ManualPlatformSdk;
        engine::PlatformSdk::SetInstance(std::unique_ptr<engine::PlatformSdk>(sdk));
    }
    // Initialised, pressed, logged in as `id` and waiting for its compliance verdict.
    void LoggedIn(const std::string& id = "u-1") {
        Make()->Init();
        login->IsLogin();
        // An account in the answer skips the login, so on return the ID is set, one login event
        // has been raised and compliance has been started.
        sdk->CompleteCurrentAccount({engine::PlatformAccount{id, "玩家"}, std::nullopt});
    }
    engine::ManualPlatformSdk* sdk = nullptr;
};

TEST_F(LoginManagerTest, InitialisesTheSdkOnceWithTheAccountAndItsCallbacks) {
    Make()->Init();
    login->Init();  // the start scene built again
    EXPECT_TRUE(login->IsInit);
    // The second Init must not reach the SDK again: a callback registered twice would handle each
    // verdict twice. Hence the counts of exactly one here and below.
    EXPECT_EQ(sdk->CountOf("Initialize"), 1);
    EXPECT_EQ(sdk->options().clientId, "client-7");
    EXPECT_EQ(sdk->options().clientToken, "token-very-secret");
    EXPECT_EQ(sdk->options().screenOrientation, 1);
    EXPECT_TRUE(sdk->complianceOptions().showSwitchAccount);
    EXPECT_FALSE(sdk->complianceOptions().useAgeRange);
    EXPECT_EQ(sdk->CountOf("RegisterComplianceCallback"), 1);
    EXPECT_EQ(sdk->CountOf("RegisterCloudSaveCallback"), 1);
    EXPECT_EQ(sdk->CountOf("CheckForcedUpdate"), 1);

    sdk->SendCloudSave(3);
    EXPECT_TRUE(Log::Contains("CloudSave:3"));
    // The client token is handed to the SDK but must not be written to the log.
    EXPECT_FALSE(Log::Contains("token-very-secret"));
}

// For these two stores, each entry point has to return before it touches the SDK, and IsInit stays
// false even after Init.
TEST_F(LoginManagerTest, AStoreWithoutPlatformCodeDoesNothing) {
    for (SDKPlatform platform : {SDKPlatform::Quorren, SDKPlatform::Plinthar}) {
        Make(platform)->Init();
        login->IsLogin();
        login->Login();
        login->OpenLeaderboardPanel();
        EXPECT_FALSE(login->IsInit);
        engine::DestroyImmediate(login->gameObject());
    }
    EXPECT_TRUE(sdk->calls().empty());
}

TEST_F(LoginManagerTest, AnAccountOnTheDeviceGoesStraightToCompliance) {
    LoggedIn("u-1");
    EXPECT_EQ(sdk->CountOf("Login"), 0);
    EXPECT_EQ(login->ID, "u-1");
    EXPECT_EQ(loginEvents, (std::vector<bool>{true}));
    EXPECT_TRUE(Log::Contains("Vossik用户已登录![u-1]"));
    ASSERT_NE(sdk->Last("StartCompliance"), nullptr);
    EXPECT_EQ(sdk->Last("StartCompliance")->args, (std::vector<std::string>{"u-1"}));
}

TEST_F(LoginManagerTest, WithoutAnAccountTheLoginRunsAndPressesWhileItIsInFlightAreIgnored) {
    Make()->Init();
    login->IsLogin();
    login->IsLogin();
    // Neither an account nor an error means nobody is logged in on the device, and this is what
    // starts the login.
    sdk->CompleteCurrentAccount({std::nullopt, std::nullopt});
    login->IsLogin();
    // Two presses came before the account answer and one during the login, yet there is one
    // account query and one login. The in-flight flag spans both steps.
    EXPECT_EQ(sdk->CountOf("GetCurrentAccount"), 1);
    ASSERT_EQ(sdk->CountOf("Login"), 1);
    EXPECT_EQ(sdk->Last("Login")->args, (std::vector<std::string>{"basic_info"}));
    EXPECT_TRUE(login->loginInFlight());

    sdk->CompleteLogin({engine::LoginStatus::Success, {"u-9", "玩家"}, {}});
    EXPECT_EQ(login->ID, "u-9");
    EXPECT_EQ(loginEvents, (std::vector<bool>{true}));
    EXPECT_TRUE(Log::Contains("登录成功，当前用户 ID：u-9"));
    EXPECT_EQ(sdk->Last("StartCompliance")->args, (std::vector<std::string>{"u-9"}));
}

TEST_F(LoginManagerTest, AFailedLoginTellsThePlayerAndTheButtonWorksAgain) {
    // What the SDK returns, the toast the player sees and the text the log must contain. A
    // cancelled login uses different wording for the last two.
    struct Case {
        engine::LoginResult result;
        std::string toast, logged;
    };
    const Case cases[] = {
        {{engine::LoginStatus::Cancelled, {}, {-2, "cancelled"}}, "取消登录！", "用户取消登录"},
        {{engine::LoginStatus::Failed, {}, {-1, "网络异常"}}, "登录失败，出现异常：网络异常", "登录失败，出现异常：网络异常"},
    };
    // One holder serves both cases, so the second case also proves that the button works after a
    // failure.
    Make()->Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        // Toasts() reads the log, so it is cleared for each case to leave exactly one toast to
        // compare.
        Log::Clear();
        login->IsLogin();
        sdk->CompleteCurrentAccount({std::nullopt, std::nullopt});
        sdk->CompleteLogin(c.result);
        EXPECT_FALSE(login->loginInFlight());
        EXPECT_TRUE(login->ID.empty());
        EXPECT_TRUE(loginEvents.empty());  // the player simply presses again
        EXPECT_TRUE(Log::Contains(c.logged));
        ShowToasts();
        EXPECT_EQ(Toasts(), (std::vector<std::string>{c.toast}));
    }
    EXPECT_EQ(sdk->CountOf("StartCompliance"), 0);

    Log::Clear();
    login->IsLogin();
    // A failed account query raises the login event with false, unlike a cancelled or failed
    // login, which raises none.
    sdk->CompleteCurrentAccount({std::nullopt, engine::PlatformError{5, "账号服务不可用"}});
    EXPECT_EQ(loginEvents, (std::vector<bool>{false}));
    EXPECT_TRUE(Log::Contains("Vossik登录错误！ 账号服务不可用"));
}

TEST_F(LoginManagerTest, EveryComplianceVerdictHasItsReaction) {
    // `events` holds the login events in order and starts with the true raised by LoggedIn().
    // `otherLine` marks codes that end in the catch-all log line.
    struct Case {
        int code;
        int opened;
        std::vector<bool> events;
        bool loggedOut, switched, panel, otherLine;
    };
    // 500 opens the game. 1000 and 1200 raise false but keep the account, 9002 also logs out, and
    // 1001 logs out and asks for an account switch. 1100 shows the panel and stops time. 1030,
    // 1050 and the unknown 4242 are merely logged.
    const Case cases[] = {
        {500, 1, {true}, false, false, false, false},  {1000, 0, {true, false}, false, false, false, false},
        {1001, 0, {true, false}, true, true, false, false}, {1030, 0, {true}, false, false, false, true},
        {1050, 0, {true}, false, false, false, true},   {1100, 0, {true}, false, false, true, false},
        {1200, 0, {true, false}, false, false, false, false}, {9002, 0, {true, false}, true, false, false, false},
        {4242, 0, {true}, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Each row needs a new holder and SDK, since a verdict can leave the player logged out,
        // the panel up or time stopped.
        Fresh();
        LoggedIn();
        sdk->SendCompliance(c.code, "verdict " + std::to_string(c.code));
        EXPECT_TRUE(Log::Contains(std::to_string(c.code) + " :verdict " + std::to_string(c.code)));
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(loginEvents, c.events);
        EXPECT_EQ(sdk->CountOf("Logout"), c.loggedOut ? 1 : 0);
        // The ID is cleared exactly when the SDK is logged out, so the two must change together.
        EXPECT_EQ(login->ID.empty(), c.loggedOut);
        EXPECT_EQ(switched, c.switched ? 1 : 0);
        EXPECT_EQ(fcm->gameObject()->activeSelf(), c.panel);
        EXPECT_EQ(engine::Time::timeScale(), c.panel ? 0.0f : 1.0f);
        EXPECT_EQ(Log::Contains("其他可选回调"), c.otherLine);
    }
}

TEST_F(LoginManagerTest, TheCampLoadStartsOnceAndVerdictsForNoAwaitedAccountAreDropped) {
    LoggedIn();
    sdk->SendCompliance(500, "ok");
    // The first 500 empties OpenGameEvent after raising it, so a repeated verdict cannot start the
    // camp load again.
    sdk->SendCompliance(500, "ok");
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(login->OpenGameEvent.Empty());
    ShowToasts();
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"欢迎游玩！"}));

    // The player switched account: a late verdict of the old one lets nobody in.
    Fresh();
    LoggedIn("u-old");
    sdk->SendCompliance(1001, "switch");
    // The 1001 before it cleared the awaited account, so this approval belongs to nobody and is
    // dropped with a log line.
    sdk->SendCompliance(500, "late");
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(Log::Contains("A compliance verdict (500) for no awaited account is dropped"));
    login->IsLogin();
    sdk->CompleteCurrentAccount({std::nullopt, std::nullopt});
    sdk->CompleteLogin({engine::LoginStatus::Success, {"u-new", ""}, {}});
    // The new login set an awaited account again, so the same code now lets the player in.
    sdk->SendCompliance(500, "ok");
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(login->ID, "u-new");
}

TEST_F(LoginManagerTest, VerdictsFromTheSdksThreadReachTheGameOnTheMainThread) {
    LoggedIn();
    // Joining the thread first makes sure the verdict has been sent. The count is still 0
    // afterwards, which shows that it waits for the main thread's next frame; a verdict sent from
    // the main thread takes effect at once.
    std::thread([this] { sdk->SendCompliance(500, "ok"); }).join();
    EXPECT_EQ(opened, 0);
    Loop::Frame();
    EXPECT_EQ(opened, 1);
}

TEST_F(LoginManagerTest, ThePanelPausesAndSwitchingAccountLogsOutWhereThePlayerIs) {
    LoggedIn();
    int saves = 0;
    // The panel raises this event when it opens, giving the game a chance to save before the
    // player leaves, and drops its listeners once the account is switched.
    fcm->SaveGameEvent.Add([&] { ++saves; });
    sdk->SendCompliance(1100, "age");
    ASSERT_TRUE(fcm->gameObject()->activeSelf());
    EXPECT_TRUE(fcm->FarmCanvasGroup->blocksRaycasts);
    EXPECT_EQ(saves, 1);

    fcm->切换账号Button->Press();
    Loop::Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Loading");  // no scene load
    // The logout and the end of the compliance flow go together here, each once.
    EXPECT_EQ(sdk->CountOf("Logout"), 1);
    EXPECT_EQ(sdk->CountOf("ExitCompliance"), 1);
    EXPECT_TRUE(login->ID.empty());
    EXPECT_EQ(loginEvents, (std::vector<bool>{true, false}));
    EXPECT_FALSE(fcm->gameObject()->activeSelf());
    EXPECT_FALSE(fcm->FarmCanvasGroup->blocksRaycasts);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(fcm->SaveGameEvent.Empty());
}

TEST_F(LoginManagerTest, SwitchingAccountFromAnotherSceneGoesBackToTheStartSceneFirst) {
    LoggedIn();
    sdk->SendCompliance(500, "ok");
    engine::SceneManager::LoadScene("Camp");
    Loop::Frame();
    // The player goes through the account check again in the camp before the 1100 verdict arrives.
    login->IsLogin();
    sdk->CompleteCurrentAccount({engine::PlatformAccount{"u-1", ""}, std::nullopt});
    sdk->SendCompliance(1100, "play time over");  // the limit reached in the camp
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    fcm->切换账号();
    // From another scene the switch first loads the start scene and logs out when that scene is
    // active, so no logout has happened yet.
    EXPECT_EQ(sdk->CountOf("Logout"), 0);  // not before the start scene is back
    Loop::RunSeconds(0.2);  // the load, then a look every 0.1 s
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Loading");
    EXPECT_EQ(sdk->CountOf("Logout"), 1);
    EXPECT_TRUE(login->ID.empty());
    EXPECT_FALSE(fcm->gameObject()->activeSelf());
    // The panel is a child of the holder, so it stays usable after the load as long as the holder
    // survives.
    ASSERT_NE(LoginManager::instance(), nullptr);  // the holder and its panel live on
}

TEST_F(LoginManagerTest, QuittingFromThePanelEndsTheRun) {
    LoggedIn();
    sdk->SendCompliance(1100, "age");
    // Quitting sets a request flag that the test can read, so the test process itself goes on.
    fcm->退出游戏Button->Press();
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(LoginManagerTest, ASecondHolderDestroysItself) {
    Make();
    // The Make() in the scene builder below overwrites `login`, so the first holder is remembered
    // here.
    LoginManager* first = login;
    engine::SceneManager::AddToBuildList("Again", [this](engine::Scene&) { Make(); });
    engine::SceneManager::LoadScene("Again");
    // Two frames cover the scene load and the removal of the second holder.
    Loop::RunFrames(2);
    EXPECT_EQ(LoginManager::instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<LoginManager>().size(), 1u);
}

// The settings are loaded here because the login fixture brings none, and the board id is looked
// up from them.
TEST_F(LoginManagerTest, TheLeaderboardScreenOpensOnTheScavengeBoard) {
    VossikSettings::RegisterAssetType();
    engine::AssetDatabase::LoadText(R"({"type": "VossikSettings", "name": "V",
        "leaderboards": {"搜刮": "aaaaaaaaaaaaaaaaa1", "打击": "aaaaaaaaaaaaaaaaa2", "撤离": "aaaaaaaaaaaaaaaaa3",
                         "非洲之星": "aaaaaaaaaaaaaaaaa4"}})",
                                    "v.json");
    engine::AssetDatabase::FinishLoading();
    // The screen opens without Init or a login having run.
    Make()->OpenLeaderboardPanel();
    ASSERT_NE(sdk->Last("OpenLeaderboard"), nullptr);
    EXPECT_EQ(sdk->Last("OpenLeaderboard")->args, (std::vector<std::string>{"aaaaaaaaaaaaaaaaa1", "public"}));
    // The settings are removed again so that later tests do not find them.
    engine::AssetDatabase::Clear();
}

}  // namespace
