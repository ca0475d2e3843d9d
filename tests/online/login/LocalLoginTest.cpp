// Login and compliance over the local platform, each path taken from its settings as a player meets it.
#include <memory>

#include "LoginFixture.hpp"
#include "engine/sdk/LocalPlatformSdk.hpp"

using engine::Log;
using engine::Loop;

namespace {

// Each test describes a player through LocalPlatformAnswers and presses the login button once or
// twice. The platform then answers by itself, so the tests check outcomes rather than single SDK
// calls.
struct LocalLoginTest : LoginFixture {
    // Overrides the answer delay and the user id in whatever the test passes. The platform is
    // installed before Init, which registers the holder's callbacks with it.
    engine::LocalPlatformSdk& Platform(engine::LocalPlatformAnswers answers) {
        answers.answerSeconds = 0.2f;
        answers.unionId = "local-1";
        local = new engine::LocalPlatformSdk(answers);
        engine::PlatformSdk::SetInstance(std::unique_ptr<engine::PlatformSdk>(local));
        Make()->Init();
        return *local;
    }
    // The login button, then the platform's answers.
    void Press() {
        login->IsLogin();
        // An account check, a login and a compliance verdict at 0.2 s each take about 0.6 s, so
        // one second covers the longest path.
        Loop::RunSeconds(1.0);
    }
    // Not owned here; a later Platform() call replaces the object it points to.
    engine::LocalPlatformSdk* local = nullptr;
};

TEST_F(LocalLoginTest, ANewPlayerLogsInAndComplianceLetsThemIn) {
    Platform({});
    Press();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(login->ID, "local-1");
    ASSERT_TRUE(local->account());
    EXPECT_TRUE(Log::Contains("登录成功，当前用户 ID：local-1"));
    ShowToasts();
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"欢迎游玩！"}));
}

TEST_F(LocalLoginTest, APlayerAlreadyOnTheDeviceSkipsTheLoginDialogue) {
    engine::LocalPlatformAnswers answers;
    answers.accountPresent = true;
    Platform(answers);
    Press();
    EXPECT_EQ(opened, 1);
    // This line marks the path of an account already present; a login through the dialogue logs a
    // different one, ruled out below.
    EXPECT_TRUE(Log::Contains("Vossik用户已登录![local-1]"));
    EXPECT_FALSE(Log::Contains("登录成功"));
}

TEST_F(LocalLoginTest, ACancelledOrFailedLoginLeavesThePlayerOnTheStartScreen) {
    struct Case {
        engine::LoginStatus login;
        const char* toast;
    };
    for (const Case& c : {Case{engine::LoginStatus::Cancelled, "取消登录！"},
                          Case{engine::LoginStatus::Failed, "登录失败，出现异常：网络异常"}}) {
        SCOPED_TRACE(c.toast);
        engine::LocalPlatformAnswers answers;
        answers.login = c.login;
        Platform(answers);
        Press();
        EXPECT_EQ(opened, 0);
        EXPECT_FALSE(login->loginInFlight());
        ShowToasts();
        // The log is not cleared between the rounds, so the toast of this round is the last one
        // listed.
        EXPECT_EQ(Toasts().back(), c.toast);
        // The next round builds a new holder, and a second one would destroy itself while this one
        // lives.
        engine::DestroyImmediate(login->gameObject());
    }
}

TEST_F(LocalLoginTest, SwitchingAccountInTheComplianceFlowThenLoggingInAgainLetsThePlayerIn) {
    engine::LocalPlatformAnswers answers;
    // Compliance runs take these codes in turn: 1001 sends the player off to switch account, and
    // 500 admits them after the second login.
    answers.complianceCodes = {1001, 500};
    Platform(answers);
    Press();
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(login->ID.empty());
    EXPECT_FALSE(local->account());
    EXPECT_EQ(loginEvents, (std::vector<bool>{true, false}));

    Press();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(login->ID, "local-1");
}

TEST_F(LocalLoginTest, AnAgeRefusalPutsUpThePanelOverThePausedGame) {
    engine::LocalPlatformAnswers answers;
    answers.complianceCode = 1100;
    Platform(answers);
    Press();
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(fcm->gameObject()->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    fcm->切换账号();
    // The active scene is already the one the panel returns to, so one frame is enough for the
    // logout, with no load to wait for.
    Loop::Frame();
    EXPECT_FALSE(local->account());
    EXPECT_FALSE(local->complianceRunning());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(LocalLoginTest, ARefusalOrALeftFlowKeepsThePlayerOutUntilTheyTryAgain) {
    // These codes differ in whether they log the player out, but each one ends the login attempt
    // without opening the game.
    for (int code : {1000, 1030, 1200, 9002}) {
        SCOPED_TRACE(code);
        engine::LocalPlatformAnswers answers;
        answers.complianceCode = code;
        Platform(answers);
        Press();
        EXPECT_EQ(opened, 0);
        EXPECT_FALSE(login->loginInFlight());  // the button works again
        engine::DestroyImmediate(login->gameObject());
    }
}

}  // namespace
