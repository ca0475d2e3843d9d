/*
 * Drives LocalPlatformSdk through the engine's frame loop and checks what its callbacks deliver. A
 * typical test fills `answers`, calls Make to build an SDK from them, sends a request whose
 * callback writes into a local, and runs frames until the answer lands there. Settings are
 * therefore changed before Make, and frames have to run before an answer is looked at. One test
 * goes through the shared platform instance and its settings asset instead, and another taps the
 * screen to see which presses reach a game underneath.
 */
#include <memory>
#include <optional>

#include "EngineTest.hpp"
#include "GameBeneath.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/sdk/LocalPlatformSdk.hpp"

using namespace engine;

namespace {

// Holds the one SDK a test works with. `answers` outlives each SDK built from it, so a test can
// change a field and call Make again.
struct LocalPlatformSdkTest : EngineTest {
    LocalPlatformAnswers answers;
    std::unique_ptr<LocalPlatformSdk> sdk;

    void SetUp() override {
        EngineTest::SetUp();
        // A quarter of a second is about 15 frames: long enough to see that a callback has not run
        // yet, and well inside Await's limit.
        answers.answerSeconds = 0.25f;
    }
    void TearDown() override {
        // The SDK goes first, so its destructor still runs with the assets loaded and the engine
        // fixture up.
        sdk.reset();
        AssetDatabase::Clear();
        EngineTest::TearDown();
    }
    LocalPlatformSdk& Make(bool initialise = true) {
        // The new SDK is built before the old one is destroyed, and a reference from an earlier
        // Make dangles from then on.
        sdk = std::make_unique<LocalPlatformSdk>(answers);
        // Passing false skips this, for the tests of requests made before initialisation.
        if (initialise) sdk->Initialize({"client-7", "token-very-secret", 1}, {});
        return *sdk;
    }
    // Runs frames until `done` or two seconds of real time.
    template <class T>
    std::optional<T> Await(std::optional<T>& slot) {
        // The request's callback writes into this same optional, which is why it comes in by
        // reference. 120 frames at 60 a second make the two seconds; if no answer came, the result
        // is empty and ASSERT_TRUE around the call stops the test before it dereferences anything.
        for (int i = 0; i < 120 && !slot; ++i) Loop::Frame();
        return slot;
    }
};

TEST_F(LocalPlatformSdkTest, AnswersArriveInTheFrameLoopAfterTheirDelayEvenWhilePaused) {
    LocalPlatformSdk& s = Make();
    // With game time stopped, an answer can only arrive if its delay is counted in real time.
    Time::SetTimeScale(0.0f);
    std::optional<AccountResult> got;
    s.GetCurrentAccount([&](const AccountResult& r) { got = r; });
    // The callback must not run inside the request itself, so that callers can rely on it coming
    // later.
    EXPECT_FALSE(got);
    Loop::RunFrames(14);  // 0.23 s
    EXPECT_FALSE(got);
    // 16 frames are 0.267 s, past the 0.25 s delay. Frame 15 would fall right on the boundary,
    // where rounding could decide the result.
    Loop::RunFrames(2);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->error);
    EXPECT_FALSE(got->account);  // nobody logged in on this device
}

TEST_F(LocalPlatformSdkTest, TheCurrentAccountIsWhatTheSettingsSay) {
    struct Case {
        const char* what;
        bool initialise, present;
        std::string error;
        bool expectAccount, expectError;
    };
    // The failing row has an account present as well, which shows that a configured error wins
    // over the account. The last row shows that a request made too early is still answered, with
    // an error and no account.
    const Case cases[] = {
        {"present", true, true, "", true, false},
        {"absent", true, false, "", false, false},
        {"failing", true, true, "网络错误", false, true},
        {"before initialisation", false, true, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        answers.accountPresent = c.present;
        answers.unionId = "u-42";
        answers.currentAccountError = c.error;
        LocalPlatformSdk& s = Make(c.initialise);
        std::optional<AccountResult> got;
        s.GetCurrentAccount([&](const AccountResult& r) { got = r; });
        ASSERT_TRUE(Await(got));
        EXPECT_EQ(bool(got->account), c.expectAccount);
        EXPECT_EQ(bool(got->error), c.expectError);
        if (got->account) {
            EXPECT_EQ(got->account->unionId, "u-42");
        }
        // The row before initialisation expects an error too but gives no text for it, so the
        // message is compared only where the table sets one.
        if (!c.error.empty()) {
            EXPECT_EQ(got->error->message, c.error);
        }
    }
}

TEST_F(LocalPlatformSdkTest, LoginSucceedsIsCancelledOrFailsAsTheSettingsSay) {
    // The expected message differs by status although loginError is set in all three rounds:
    // success leaves it empty, cancelling has a text of its own, and only failure passes the
    // configured one on.
    const std::pair<LoginStatus, const char*> cases[] = {
        {LoginStatus::Success, ""}, {LoginStatus::Cancelled, "login cancelled"}, {LoginStatus::Failed, "服务器维护中"}};
    for (auto [status, message] : cases) {
        SCOPED_TRACE(int(status));
        answers.login = status;
        answers.loginError = "服务器维护中";
        answers.unionId = "u-7";
        LocalPlatformSdk& s = Make();
        std::optional<LoginResult> got;
        s.Login({"basic_info"}, [&](const LoginResult& r) { got = r; });
        ASSERT_TRUE(Await(got));
        EXPECT_EQ(got->status, status);
        EXPECT_EQ(got->error.message, message);
        // Only a successful login may leave an account behind; a cancelled or failed one changes
        // nothing on the device.
        EXPECT_EQ(bool(s.account()), status == LoginStatus::Success);
        if (status == LoginStatus::Success) {
            EXPECT_EQ(got->account.unionId, "u-7");
        }
    }
    // A login leaves the account on the device until logout.
    answers.login = LoginStatus::Success;
    // A new SDK starts without the logins of the rounds above, so the account found below can only
    // come from the login made here.
    LocalPlatformSdk& s = Make();
    std::optional<LoginResult> login;
    s.Login({"basic_info"}, [&](const LoginResult& r) { login = r; });
    Await(login);
    std::optional<AccountResult> current;
    s.GetCurrentAccount([&](const AccountResult& r) { current = r; });
    ASSERT_TRUE(Await(current));
    EXPECT_TRUE(current->account);
    // Logout takes effect at once: no frame runs before the account is checked.
    s.Logout();
    EXPECT_FALSE(s.account());
}

TEST_F(LocalPlatformSdkTest, ComplianceSendsTheConfiguredCodeUnlessItEndedFirst) {
    // Each code has to come through unchanged, together with its message, whatever the number is.
    for (int code : {500, 1000, 1001, 1030, 1050, 1100, 1200, 9002, 4242}) {
        SCOPED_TRACE(code);
        answers.complianceCode = code;
        answers.complianceMessage = "code " + std::to_string(code);
        LocalPlatformSdk& s = Make();
        std::vector<std::pair<int, std::string>> got;
        s.RegisterComplianceCallback([&](int c, const std::string& m) { got.emplace_back(c, m); });
        s.StartCompliance("u-1");
        // The check counts as running from the call on, while its verdict waits for the frame
        // loop.
        EXPECT_TRUE(s.complianceRunning());
        EXPECT_TRUE(got.empty());
        Loop::RunSeconds(0.3);
        // Exactly one entry, so a verdict that is repeated in later frames fails here as well.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], std::make_pair(code, "code " + std::to_string(code)));
    }
    LocalPlatformSdk& s = Make();
    int calls = 0;
    s.RegisterComplianceCallback([&](int, const std::string&) { ++calls; });
    s.StartCompliance("u-1");
    // Leaving before the delay is over must drop the verdict already on its way. The 0.5 s that
    // follow are twice the delay, so a late one would be counted.
    s.ExitCompliance();
    Loop::RunSeconds(0.5);
    EXPECT_EQ(calls, 0);

    // `calls` goes on from the part above, so zero at the end covers both. Unlike
    // GetCurrentAccount, a compliance start before initialisation gives the callback nothing and
    // only leaves a warning in the log.
    LocalPlatformSdk& early = Make(false);
    early.RegisterComplianceCallback([&](int, const std::string&) { ++calls; });
    early.StartCompliance("u-1");
    Loop::RunSeconds(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Log::Contains("before initialisation", LogLevel::Warning));
}

TEST_F(LocalPlatformSdkTest, LeaderboardsKeepTheBestOrTheSumAndReportConfiguredErrors) {
    // Each board gives its id, the player's score, the rank and whether it keeps a sum. Strike has
    // no score yet, which is different from a score of 0.
    answers.boards = {{"scavenge", 1200, 3, false}, {"evacuation", 2, 9, true}, {"strike", std::nullopt, 1, false}};
    LocalPlatformSdk& s = Make();
    // Turns the callback into a return value by running frames until the answer is there. It holds
    // `s` by reference, so it may only be used until the next Make.
    auto load = [&](const std::string& board) {
        std::optional<ScoreResult> got;
        s.LoadCurrentPlayerScore(board, "public", [&](const ScoreResult& r) { got = r; });
        Await(got);
        return *got;
    };
    ScoreResult scavenge = load("scavenge");
    ASSERT_TRUE(scavenge.current);
    EXPECT_EQ(scavenge.current->score, 1200);
    EXPECT_EQ(scavenge.current->rank, 3);
    // A known board without a score and a board nobody configured both answer without an entry.
    EXPECT_FALSE(load("strike").current);
    EXPECT_FALSE(load("unknown").current);

    std::optional<SubmitResult> submitted;
    // One submission covers three cases: 900 stays below the best of 1200, evacuation adds 1 to
    // its 2 and gets 3, and strike takes 14 as its first score.
    s.SubmitScores({{"scavenge", 900}, {"evacuation", 1}, {"strike", 14}}, [&](const SubmitResult& r) { submitted = r; });
    ASSERT_TRUE(Await(submitted));
    EXPECT_FALSE(submitted->error);
    EXPECT_NE(submitted->response.find("evacuation"), std::string::npos);
    EXPECT_EQ(s.score("scavenge"), 1200);  // a lower score does not replace the best
    EXPECT_EQ(s.score("evacuation"), 3);
    EXPECT_EQ(s.score("strike"), 14);

    // These are set after the first SDK has done its work and reach the one made next.
    answers.submitError = {7001, "rate limited"};
    answers.scoreError = {7002, "board closed"};
    LocalPlatformSdk& failing = Make();
    std::optional<SubmitResult> refused;
    // 5000 would beat the best of 1200, so the unchanged score at the end shows that a refused
    // submission stores nothing.
    failing.SubmitScores({{"scavenge", 5000}}, [&](const SubmitResult& r) { refused = r; });
    std::optional<ScoreResult> unread;
    failing.LoadCurrentPlayerScore("scavenge", "public", [&](const ScoreResult& r) { unread = r; });
    ASSERT_TRUE(Await(refused));
    ASSERT_TRUE(Await(unread));
    ASSERT_TRUE(refused->error);
    EXPECT_EQ(refused->error->code, 7001);
    EXPECT_EQ(unread->error->message, "board closed");
    EXPECT_EQ(failing.score("scavenge"), 1200);
}

TEST_F(LocalPlatformSdkTest, TheLeaderboardScreenAndUpdateDialogAreReadableState) {
    answers.forcedUpdate = true;
    LocalPlatformSdk& s = Make();
    // The dialogue and the panel are checked straight after their calls, so their state must
    // change without waiting for a frame.
    s.CheckForcedUpdate();
    EXPECT_TRUE(s.updateDialogShown());
    s.OpenLeaderboard("scavenge", "public");
    ASSERT_TRUE(s.leaderboardPanel());
    EXPECT_EQ(s.leaderboardPanel()->boardId, "scavenge");
    EXPECT_EQ(s.leaderboardPanel()->collection, "public");
    s.CloseLeaderboard();
    EXPECT_FALSE(s.leaderboardPanel());
}

TEST_F(LocalPlatformSdkTest, TheClientTokenAndIdNeverReachTheLog) {
    answers.cloudSaveCode = 0;
    LocalPlatformSdk& s = Make();
    std::vector<int> cloud;
    s.RegisterComplianceCallback([](int, const std::string&) {});
    // Nothing here asks for a cloud save, yet the callback gets the configured code once within
    // the half second.
    s.RegisterCloudSaveCallback([&](int code) { cloud.push_back(code); });
    s.CheckForcedUpdate();
    s.StartCompliance("u-1");
    s.OpenLeaderboard("scavenge", "public");
    Loop::RunSeconds(0.5);
    EXPECT_EQ(cloud, (std::vector<int>{0}));
    // An empty log would pass the two checks below without proving anything.
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_FALSE(Log::Contains("token-very-secret"));
    EXPECT_FALSE(Log::Contains("client-7"));
}

TEST_F(LocalPlatformSdkTest, AnAnswerForAReplacedSdkIsDropped) {
    LocalPlatformSdk& s = Make();
    bool called = false;
    s.GetCurrentAccount([&](const AccountResult&) { called = true; });
    // The request is still pending when its SDK is destroyed. Running its callback afterwards
    // could touch objects its caller no longer has, so the answer has to go with the SDK.
    sdk.reset();
    Loop::RunSeconds(0.5);
    EXPECT_FALSE(called);
}

TEST_F(LocalPlatformSdkTest, TheInstanceReadsItsAnswersFromTheSettingsAsset) {
    LocalPlatformSdk::RegisterAssetTypes();
    // The second board is empty on purpose: it lacks an id, so it is reported with its file, asset
    // and index and then left out, while the first one still loads. The text also spells the login
    // outcome "Cancel", which becomes LoginStatus::Cancelled.
    AssetDatabase::LoadText(R"({"type": "LocalPlatformSdk", "name": "Local", "answerSeconds": 0,
        "accountPresent": true, "unionId": "from-asset", "login": "Cancel", "complianceCode": 1100,
        "submitError": {"code": 3, "message": "no"}, "boards": [{"id": "strike", "score": 50, "keepsSum": true}, {}]})",
                            "platform.json");
    AssetDatabase::FinishLoading();
    EXPECT_TRUE(Log::Contains("platform.json: Local.boards[1].id", LogLevel::Error));
    const LocalPlatformAnswers& a = LocalPlatformSettings::Current();
    EXPECT_EQ(a.login, LoginStatus::Cancelled);
    EXPECT_EQ(a.complianceCode, 1100);
    EXPECT_EQ(a.submitError.code, 3);
    ASSERT_EQ(a.boards.size(), 1u);
    EXPECT_TRUE(a.boards[0].keepsSum);

    PlatformSdk& p = PlatformSdk::Instance();
    p.Initialize({"c", "t", 1}, {});
    std::optional<AccountResult> got;
    p.GetCurrentAccount([&](const AccountResult& r) { got = r; });
    ASSERT_TRUE(Await(got));
    EXPECT_EQ(got->account->unionId, "from-asset");
    // Asking again must give the same object, or the initialisation done through `p` would be
    // lost.
    EXPECT_EQ(&PlatformSdk::Instance(), &p);

    // A replacement holds until the next reset, which brings the local stand-in back.
    PlatformSdk::SetInstance(std::make_unique<LocalPlatformSdk>(LocalPlatformAnswers{}));
    // The replacement was built while `p` still existed, so the two addresses cannot be equal by
    // chance.
    EXPECT_NE(&PlatformSdk::Instance(), &p);
    // Installing an SDK does not initialise it; that stays with whoever uses it.
    EXPECT_FALSE(PlatformSdk::Instance().isInitialized());
    Loop::Reset();
    EXPECT_NE(dynamic_cast<LocalPlatformSdk*>(&PlatformSdk::Instance()), nullptr);
}

TEST_F(LocalPlatformSdkTest, ASequenceOfVerdictsGivesOnePerComplianceStartAndRepeatsTheLast) {
    // Three verdicts for four starts: the fourth start finds the list used up and gets 500 again.
    // The 0.3 s after each start let its verdict arrive before the next one begins.
    answers.complianceCodes = {1001, 1100, 500};
    LocalPlatformSdk& s = Make();
    std::vector<int> got;
    s.RegisterComplianceCallback([&](int code, const std::string&) { got.push_back(code); });
    for (int i = 0; i < 4; ++i) {
        s.StartCompliance("u-1");
        Loop::RunSeconds(0.3);
    }
    EXPECT_EQ(got, (std::vector<int>{1001, 1100, 500, 500}));
}

TEST_F(LocalPlatformSdkTest, WithBoardChecksOnlyItsOwnWellFormedBoardsAnswer) {
    answers.checkBoardIds = true;
    answers.boards = {{"abcdefghij12345678", 10, 2, false}};
    LocalPlatformSdk& s = Make();
    struct Case {
        std::string id;
        int code;  // 0: taken
    };
    // The good id has 18 characters, lower-case letters and digits. The next three each break one
    // thing: capitals, 17 characters, a hyphen. The last is well formed but not configured, so it
    // gets the other error code.
    const Case cases[] = {{"abcdefghij12345678", 0},
                          {"ABCDEFGHIJ12345678", kInvalidBoardIdCode},
                          {"abcdefghij1234567", kInvalidBoardIdCode},
                          {"abcdefghij-2345678", kInvalidBoardIdCode},
                          {"zzzzzzzzzz12345678", kUnknownBoardCode}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::optional<SubmitResult> submitted;
        s.SubmitScores({{c.id, 5}}, [&](const SubmitResult& r) { submitted = r; });
        std::optional<ScoreResult> loaded;
        s.LoadCurrentPlayerScore(c.id, "public", [&](const ScoreResult& r) { loaded = r; });
        ASSERT_TRUE(Await(submitted));
        ASSERT_TRUE(Await(loaded));
        // A missing error is turned into 0 to match the table, and both kinds of request must
        // agree on it.
        EXPECT_EQ(submitted->error ? submitted->error->code : 0, c.code);
        EXPECT_EQ(loaded->error ? loaded->error->code : 0, c.code);
    }
    EXPECT_EQ(s.score("zzzzzzzzzz12345678"), std::nullopt);  // a refused submission keeps nothing
}

TEST_F(LocalPlatformSdkTest, ASummingBoardSaturatesInsteadOfWrapping) {
    // Adding 100 to a score 5 below the limit would pass it by 95. Signed overflow is undefined in
    // C++, so the sum has to stop at the limit.
    answers.boards = {{"sum", INT64_MAX - 5, 1, true}};
    LocalPlatformSdk& s = Make();
    std::optional<SubmitResult> submitted;
    s.SubmitScores({{"sum", 100}}, [&](const SubmitResult& r) { submitted = r; });
    ASSERT_TRUE(Await(submitted));
    EXPECT_EQ(s.score("sum"), INT64_MAX);
}

TEST_F(LocalPlatformSdkTest, ThePlatformsOwnScreensCoverTheGameWhileTheyAreUp) {
    GameBeneath game;
    game.Build();
    answers.forcedUpdate = true;
    answers.boards = {{"scavenge", 1200, 3, false}};
    LocalPlatformSdk& s = Make();
    Loop::Frame();

    // The login dialogue and the compliance check, each while its answer is on its way.
    s.Login({"basic_info"}, {});
    // A frame runs before each tap so that the screen just opened is up when the tap comes.
    Loop::Frame();
    GameBeneath::Tap(0.5f, 0.8f);
    Loop::RunSeconds(0.25);  // the login answered
    s.StartCompliance("u-1");
    Loop::Frame();
    GameBeneath::Tap(0.5f, 0.8f);
    // Covers both taps so far, one under the login and one under the compliance check.
    EXPECT_EQ(game.presses, 0);
    Loop::RunSeconds(0.3);  // the verdict came
    // The same point now reaches the game, which shows that the earlier taps were held back and
    // did not simply miss.
    GameBeneath::Tap(0.5f, 0.8f);
    EXPECT_EQ(game.presses, 1);

    // The update notice and the leaderboard screen stay until their button is pressed.
    s.CheckForcedUpdate();
    Loop::Frame();
    GameBeneath::Tap(0.5f, 0.8f);
    EXPECT_EQ(game.presses, 1);
    // This point hits the platform's own button. The press closes the notice and is not counted by
    // the game either, whose total is 2 at the end.
    GameBeneath::Tap(0.5f, 0.344f);
    EXPECT_FALSE(s.updateDialogShown());
    s.OpenLeaderboard("scavenge", "public");
    Loop::Frame();
    GameBeneath::Tap(0.5f, 0.8f);
    EXPECT_EQ(game.presses, 1);
    GameBeneath::Tap(0.5f, 0.344f);
    EXPECT_FALSE(s.leaderboardPanel());
    GameBeneath::Tap(0.5f, 0.8f);
    EXPECT_EQ(game.presses, 2);
    EXPECT_FALSE(Log::Contains("scavenge"));  // board ids are account values
}

}  // namespace
