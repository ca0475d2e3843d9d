// Scores at the raid's ends and the camp's board, over the hand-driven and the local platform.
#include <memory>

#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/BuildScope.hpp"
#include "engine/sdk/LocalPlatformSdk.hpp"
#include "engine/sdk/ManualPlatformSdk.hpp"
#include "engine/ui/UI.hpp"
#include "online/leaderboard/Leaderboards.hpp"
#include "online/leaderboard/RecordBlackboard.hpp"
#include "online/login/LoginManager.hpp"

using engine::Log;
using engine::Loop;

namespace {

// The settings asset in SetUp ties each id to its board's name, so a test can tell from the id
// alone which board a call was for.
constexpr const char* kScavenge = "scavenge0000000001";
constexpr const char* kStrike = "strike000000000002";
constexpr const char* kEvacuation = "evacuation00000003";
constexpr const char* kStar = "starofafrica000004";

// Each test installs its own platform before it submits or builds the board. Manual() records
// calls and answers when the test says so, for checking requests one by one. Local() keeps scores
// and answers by itself as time runs, for following a score from submission to display.
struct LeaderboardTest : EngineTest {
    void SetUp() override {
        EngineTest::SetUp();
        // Android is needed here: on another platform the submissions and the board make no SDK
        // calls, as the Linux test shows.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        // The asset type is registered before the text that names it is loaded.
        VossikSettings::RegisterAssetType();
        engine::AssetDatabase::LoadText(std::string(R"({"type": "VossikSettings", "name": "V", "leaderboards": {
            "搜刮": ")") + kScavenge + R"(", "打击": ")" + kStrike + R"(", "撤离": ")" + kEvacuation +
                                            R"(", "非洲之星": ")" + kStar + R"("}})",
                                        "v.json");
        engine::AssetDatabase::FinishLoading();
    }
    // The settings are dropped after each test so that they do not carry over into the next.
    void TearDown() override {
        engine::AssetDatabase::Clear();
        EngineTest::TearDown();
    }
    // PlatformSdk takes ownership through the unique_ptr. The returned reference is good until
    // another instance is installed.
    engine::ManualPlatformSdk& Manual() {
        auto* sdk = new engine::ManualPlatformSdk;
        engine::PlatformSdk::SetInstance(std::unique_ptr<engine::PlatformSdk>(sdk));
        return *sdk;
    }
    engine::LocalPlatformSdk& Local(std::vector<engine::LocalPlatformAnswers::Board> boards) {
        engine::LocalPlatformAnswers answers;
        answers.answerSeconds = 0.1f;
        // With ids checked, a submission to an id outside `boards` is refused, which the last test
        // relies on.
        answers.checkBoardIds = true;
        answers.boards = std::move(boards);
        auto* sdk = new engine::LocalPlatformSdk(answers);
        engine::PlatformSdk::SetInstance(std::unique_ptr<engine::PlatformSdk>(sdk));
        sdk->Initialize({}, {});
        return *sdk;
    }
    // The board as the camp builds it, its texts showing "--".
    RecordBlackboard* Board() {
        // The texts and the button are assigned inside the build scope. On Android the board has
        // asked for its four scores by the time this function returns, with no frame run.
        engine::BuildScope scope;
        engine::GameObject* go = engine::ui::CreateUIObject("RecordBlackboard");
        auto* board = go->AddComponent<RecordBlackboard>();
        auto text = [go](const char* name) {
            auto* t = engine::ui::CreateUIObject(name, go->transform())->AddComponent<engine::ui::Text>();
            t->SetText("--");
            return t;
        };
        board->搜刮Text = text("搜刮Text");
        board->打击Text = text("打击Text");
        board->撤离Text = text("撤离Text");
        board->非洲之星Text = text("非洲之星Text");
        board->OpenLeaderboardButton = engine::ui::CreateUIObject("Open", go->transform())->AddComponent<engine::ui::Button>();
        return board;
    }
    // The order matches the id constants above: scavenge, strike, evacuation, star.
    static std::vector<std::string> Texts(const RecordBlackboard* b) {
        return {b->搜刮Text->text(), b->打击Text->text(), b->撤离Text->text(), b->非洲之星Text->text()};
    }
    // Picks the score submissions out of the recorded calls, oldest first. Each entry is the board
    // id followed by the score as text.
    static std::vector<std::vector<std::string>> Submissions(const engine::ManualPlatformSdk& sdk) {
        std::vector<std::vector<std::string>> out;
        for (const auto& call : sdk.calls())
            if (call.name == "SubmitScores") out.push_back(call.args);
        return out;
    }
};

TEST_F(LeaderboardTest, AnEvacuationSubmitsItsScoresInOrderAndTheStarOnlyWhenCarriedOut) {
    engine::ManualPlatformSdk& sdk = Manual();
    // With a star count of 0 the star board gets nothing, so three submissions go out; the
    // evacuation itself counts as 1.
    Leaderboards::SubmitEvacuation(15000, 7, 0);
    EXPECT_EQ(Submissions(sdk), (std::vector<std::vector<std::string>>{
                                    {kScavenge, "15000"}, {kStrike, "7"}, {kEvacuation, "1"}}));
    // This call adds four submissions, 3 + 4 = 7, so a strike count of 0 is still sent while the
    // star goes last.
    Leaderboards::SubmitEvacuation(800, 0, 2);
    ASSERT_EQ(Submissions(sdk).size(), 7u);
    EXPECT_EQ(Submissions(sdk).back(), (std::vector<std::string>{kStar, "2"}));

    // A death submits the scavenge score alone, which brings the total to 8.
    Leaderboards::SubmitDeathExit(120);
    EXPECT_EQ(Submissions(sdk).back(), (std::vector<std::string>{kScavenge, "120"}));
    EXPECT_EQ(Submissions(sdk).size(), 8u);
}

TEST_F(LeaderboardTest, OffAndroidNothingIsSubmittedAndTheBoardKeepsItsTexts) {
    engine::ManualPlatformSdk& sdk = Manual();
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    Leaderboards::SubmitEvacuation(15000, 7, 1);
    Leaderboards::SubmitDeathExit(5);
    RecordBlackboard* board = Board();
    // A frame is run before the check so that a request put off until then would show up too.
    Loop::Frame();
    EXPECT_TRUE(sdk.calls().empty());
    EXPECT_EQ(Texts(board), (std::vector<std::string>{"--", "--", "--", "--"}));
    board->OpenLeaderboardButton->Press();
    EXPECT_TRUE(sdk.calls().empty());
}

TEST_F(LeaderboardTest, TheBoardShowsEachScoreAndLeavesATextWithoutOneAsItWas) {
    engine::ManualPlatformSdk& sdk = Manual();
    RecordBlackboard* board = Board();
    ASSERT_EQ(sdk.pending("LoadCurrentPlayerScore"), 4);
    // The first request is for the scavenge board, and the answers below are given in the order of
    // the requests.
    EXPECT_EQ(sdk.calls()[0].args, (std::vector<std::string>{kScavenge, "public"}));
    // 15300 is shortened to 15.3K, while 42 on the next board is shown as it is.
    sdk.CompleteScore({engine::PlayerScore{15300, 4}, std::nullopt});
    sdk.CompleteScore({engine::PlayerScore{42, 9}, std::nullopt});
    // An answer with neither score nor error means the player has no score there. Like the error
    // after it, it leaves the text at "--", but the two log different lines.
    sdk.CompleteScore({std::nullopt, std::nullopt});
    sdk.CompleteScore({std::nullopt, engine::PlatformError{7002, "board closed"}});
    EXPECT_EQ(Texts(board), (std::vector<std::string>{"15.3K", "42", "--", "--"}));
    EXPECT_TRUE(Log::Contains("Current player score: 15300, rank: 4"));
    EXPECT_TRUE(Log::Contains("User has no score on this leaderboard"));
    EXPECT_TRUE(Log::Contains("Load current player score failed, code: 7002, message: board closed"));
}

TEST_F(LeaderboardTest, AnswersAfterTheBoardIsGoneAreDropped) {
    engine::ManualPlatformSdk& sdk = Manual();
    RecordBlackboard* board = Board();
    engine::DestroyImmediate(board->gameObject());
    // CompleteScore returns false once nothing is pending, so the loop answers each request the
    // destroyed board left behind. A callback that still used the board would reach texts that are
    // gone.
    while (sdk.CompleteScore({engine::PlayerScore{5, 1}, std::nullopt})) {
    }
    EXPECT_FALSE(Log::Contains("Current player score"));
}

TEST_F(LeaderboardTest, TheBoardsButtonOpensThePlatformsScreenOnTheScavengeBoard) {
    engine::ManualPlatformSdk& sdk = Manual();
    RecordBlackboard* board = Board();
    // The first press finds no LoginManager and logs an error. The holder is looked up when the
    // button is pressed, so the same board works once one exists.
    board->OpenLeaderboardButton->Press();
    EXPECT_TRUE(Log::Contains("There is no LoginManager", engine::LogLevel::Error));
    engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();
    board->OpenLeaderboardButton->Press();
    ASSERT_NE(sdk.Last("OpenLeaderboard"), nullptr);
    EXPECT_EQ(sdk.Last("OpenLeaderboard")->args, (std::vector<std::string>{kScavenge, "public"}));
}

TEST_F(LeaderboardTest, ScoresSubmittedAtTheRaidsEndsShowOnTheBoard) {
    // A board whose last field is true adds scores up; with false it keeps the best one. From
    // these starts the evacuation gives 15000 over 1000, 7 over 3, 4 + 1 = 5, and 2 where there
    // was no score yet.
    Local({{kScavenge, 1000, 12, false}, {kStrike, 3, 40, false}, {kEvacuation, 4, 9, true}, {kStar, std::nullopt, 1, true}});
    Leaderboards::SubmitEvacuation(15000, 7, 2);
    // Answers take 0.1 s, so 0.3 s leaves room for them to arrive.
    Loop::RunSeconds(0.3);
    EXPECT_TRUE(Log::Contains("Submit scores success: "));
    Leaderboards::SubmitDeathExit(500);  // below the best: the board keeps 15000
    Loop::RunSeconds(0.3);
    RecordBlackboard* board = Board();
    Loop::RunSeconds(0.3);
    EXPECT_EQ(Texts(board), (std::vector<std::string>{"15K", "7", "5", "2"}));

    board->SubmitPlayerScores(Leaderboard::撤离, 1);  // the board's own form shows the new sum
    Loop::RunSeconds(0.5);
    // The text goes from 5 to 6 without a new board being built, so the board's own form reads the
    // score again after it submits.
    EXPECT_EQ(board->撤离Text->text(), "6");
    // Board ids must stay out of the log, on the submitting side as well as the loading side.
    for (const char* id : {kScavenge, kStrike, kEvacuation, kStar}) EXPECT_FALSE(Log::Contains(id)) << id;
}

TEST_F(LeaderboardTest, ASummingBoardBeyond32BitsShowsTheLargestScore) {
    // The evacuation sum starts 647 below the 32-bit maximum. The evacuation adds 1 and the loop
    // three times 2147483647, which makes 8589933942, far more than an int32_t holds.
    Local({{kScavenge, 0, 1, false}, {kStrike, 0, 1, false}, {kEvacuation, 2147483000, 1, true}, {kStar, 0, 1, true}});
    Leaderboards::SubmitEvacuation(1, 1, 0);
    for (int i = 0; i < 3; ++i) Leaderboards::SubmitPlayerScores(Leaderboard::撤离, 2147483647);
    Loop::RunSeconds(0.3);
    RecordBlackboard* board = Board();
    Loop::RunSeconds(0.3);
    EXPECT_EQ(board->撤离Text->text(), "2147483647");
    // The low end is clamped as well: -5000000000 becomes -2147483648 rather than wrapping round.
    EXPECT_EQ(Leaderboards::ToShown(-5000000000), INT32_MIN);
}

TEST_F(LeaderboardTest, APlatformRefusalIsLoggedAndNothingElse) {
    Local({{kScavenge, 0, 1, false}});
    Leaderboards::SubmitPlayerScores(Leaderboard::打击, 3);  // a board the platform does not have
    Loop::RunSeconds(0.3);
    EXPECT_TRUE(Log::Contains("Submit scores failed, code: " + std::to_string(engine::kUnknownBoardCode) +
                              ", message: leaderboard not found"));
}

}  // namespace
