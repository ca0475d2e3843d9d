/*
 * Plays the platform's part locally, from a configured set of answers. The constructor copies
 * those answers into a shared state; requests such as Login or SubmitScores then hand RunAfter a
 * handler with the delay answerSeconds, and the handler works on that state and calls back.
 * Requests therefore look at the state when the answer is due, not when they were made. Login sets
 * the account and SubmitScores changes the boards, which later account and score queries read. A
 * compliance check runs from StartCompliance until ExitCompliance or Logout.
 */
#include "engine/sdk/LocalPlatformSdk.hpp"

#include <algorithm>
#include <cctype>
#include <limits>

#include <nlohmann/json.hpp>

#include "Dispatch.hpp"
#include "StandInScreen.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Log.hpp"

namespace engine {

namespace detail {
// Everything that delayed handlers and screen buttons work on. It sits behind a shared pointer so
// that buttons can hold a weak one and do nothing once the state is gone.
struct LocalPlatformState {
    // Not owned; the leaderboard's close button uses it to reach CloseLeaderboard.
    LocalPlatformSdk* self = nullptr;
    LocalPlatformAnswers answers;  // a copy: the asset may go before the SDK does
    PlatformOptions options;
    bool initialized = false;
    // Empty while nobody is signed in.
    std::optional<PlatformAccount> account;
    bool complianceRunning = false;
    bool updateDialog = false;
    std::optional<LocalPlatformSdk::LeaderboardPanel> panel;
    // Keyed by board id. Starts as the configured boards and then holds the live scores, while
    // answers.boards stays as it was configured.
    std::map<std::string, LocalPlatformAnswers::Board> boards;
    PlatformSdk::ComplianceCallback compliance;
    PlatformSdk::CloudSaveCallback cloudSave;
    // Compliance starts so far, which is the index of the next entry in complianceCodes.
    size_t complianceStarts = 0;
    // Logins not yet answered. They share one login screen, which closes when this falls to zero.
    uint64_t loginsWaiting = 0;
    StandInScreen loginScreen, complianceScreen, updateScreen, boardScreen;
};
}  // namespace detail

namespace {

constexpr const char* kTag = "[Platform SDK] ";
const PlatformError kNotInitialised{-1, "SDK not initialised"};

// The verdict of the next compliance start.
int NextVerdict(detail::LocalPlatformState& s) {
    const auto& codes = s.answers.complianceCodes;
    // Counted even when the list is empty and the single complianceCode answers.
    const size_t n = s.complianceStarts++;
    if (codes.empty()) return s.answers.complianceCode;
    // The last code repeats once the list runs out: with three codes, five starts get the first,
    // second, third, third and third. The empty list has to be dealt with before this, because
    // size() - 1 would wrap around to a huge index.
    return codes[std::min(n, codes.size() - 1)];
}

// Accepts exactly 18 characters, each a digit or a lower-case letter from a to z; one capital is
// enough to refuse the id.
bool WellFormedBoardId(const std::string& id) {
    if (id.size() != 18) return false;
    // The parameter is unsigned because isdigit is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    return std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c) || (c >= 'a' && c <= 'z'); });
}

// What the platform says to a board id it does not take; none when it takes it.
std::optional<PlatformError> BoardRefusal(const detail::LocalPlatformState& s, const std::string& id) {
    // With checking off, any id passes, even an empty one, and SubmitScores then creates boards as
    // it meets them.
    if (!s.answers.checkBoardIds) return std::nullopt;
    if (!WellFormedBoardId(id)) return PlatformError{kInvalidBoardIdCode, "invalid leaderboard id"};
    // Compares with the configured boards, not with s.boards, so a board that exists only through
    // a submission does not count as known.
    const bool known = std::any_of(s.answers.boards.begin(), s.answers.boards.end(),
                                   [&](const LocalPlatformAnswers::Board& b) { return b.id == id; });
    if (!known) return PlatformError{kUnknownBoardCode, "leaderboard not found"};
    return std::nullopt;
}

// Adds without wrapping: a sum out of range stops at the nearest limit. Overflow needs two
// operands of the same sign, so the sign of b alone tells which limit: the maximum plus 1 stays
// the maximum, the minimum plus -1 stays the minimum.
int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out))
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return out;
}

}  // namespace

LocalPlatformSdk::LocalPlatformSdk(LocalPlatformAnswers answers) : state_(std::make_shared<detail::LocalPlatformState>()) {
    detail::LocalPlatformState& s = *state_;
    s.self = this;
    s.answers = std::move(answers);
    if (s.answers.accountPresent) s.account = PlatformAccount{s.answers.unionId, s.answers.accountName};
    // When two configured boards share an id, the later one replaces the earlier.
    for (const auto& b : s.answers.boards) s.boards[b.id] = b;
}

LocalPlatformSdk::~LocalPlatformSdk() = default;

void LocalPlatformSdk::Initialize(const PlatformOptions& options, const ComplianceOptions& compliance) {
    state_->options = options;
    // Delayed handlers test this flag when they run, so a request made just before Initialize can
    // still succeed if the flag is set within its delay.
    state_->initialized = true;
    Log::Info(std::string(kTag) + "initialised (screen orientation " + std::to_string(options.screenOrientation) +
              (compliance.showSwitchAccount ? ", switch-account entry shown)" : ")"));
}

bool LocalPlatformSdk::isInitialized() const { return state_->initialized; }

void LocalPlatformSdk::RegisterComplianceCallback(ComplianceCallback callback) {
    state_->compliance = std::move(callback);
}

void LocalPlatformSdk::RegisterCloudSaveCallback(CloudSaveCallback callback) {
    state_->cloudSave = std::move(callback);
    // A negative code means that no cloud save message is sent; the callback is still kept.
    if (state_->answers.cloudSaveCode < 0) return;
    // The callback is looked up when the delay ends, not captured here. Registering A and then B
    // within the delay therefore calls B twice, once for each registration.
    detail::RunAfter(state_, state_->answers.answerSeconds, [](detail::LocalPlatformState& s) {
        if (s.cloudSave) s.cloudSave(s.answers.cloudSaveCode);
    });
}

void LocalPlatformSdk::CheckForcedUpdate() {
    // Assigned both ways, so a check that requires no update also clears the flag.
    state_->updateDialog = state_->answers.forcedUpdate;
    Log::Info(std::string(kTag) + (state_->updateDialog ? "a newer version is required" : "no update required"));
    if (!state_->updateDialog) return;
    // The button must not hold the state strongly: the state's screen is what destroys the button
    // when the state goes, so each would keep the other alive until the dialog was closed.
    std::weak_ptr<detail::LocalPlatformState> weak = state_;
    state_->updateScreen.Open("[PLATFORM UPDATE]", "发现新版本", [] { return std::string("请更新到最新版本后继续游戏"); },
                              "确定", [weak] {
                                  if (auto s = weak.lock()) {
                                      s->updateDialog = false;
                                      s->updateScreen.Close();
                                  }
                              });
}

// The missing initialisation is reported ahead of the configured error. With neither, the result
// carries the account as it stands, so a result with no error and no account means that nobody is
// signed in.
void LocalPlatformSdk::GetCurrentAccount(std::function<void(const AccountResult&)> done) {
    detail::RunAfter(state_, state_->answers.answerSeconds, [done = std::move(done)](detail::LocalPlatformState& s) {
        AccountResult r;
        if (!s.initialized)
            r.error = kNotInitialised;
        else if (!s.answers.currentAccountError.empty())
            r.error = PlatformError{-1, s.answers.currentAccountError};
        else
            r.account = s.account;
        if (done) done(r);
    });
}

// The scopes have no influence here; the configured login status alone picks the outcome, once the
// SDK is initialised.
void LocalPlatformSdk::Login(const std::vector<std::string>& scopes, std::function<void(const LoginResult&)> done) {
    // Only the first of several overlapping logins opens the screen. With two, the count goes 1,
    // 2, 1, 0: opened at the first step, closed at the last.
    if (state_->loginsWaiting++ == 0)
        state_->loginScreen.Open("[PLATFORM LOGIN]", "平台登录", [] { return std::string("正在登录平台账号…"); });
    detail::RunAfter(state_, state_->answers.answerSeconds, [done = std::move(done)](detail::LocalPlatformState& s) {
        // Done before the callback runs, so a callback that logs in again after the last answer
        // finds the count at zero and opens a fresh screen.
        if (--s.loginsWaiting == 0) s.loginScreen.Close();
        LoginResult r;
        if (!s.initialized) {
            r.status = LoginStatus::Failed;
            r.error = kNotInitialised;
        } else if (s.answers.login == LoginStatus::Success) {
            r.status = LoginStatus::Success;
            r.account = PlatformAccount{s.answers.unionId, s.answers.accountName};
            // Only a success touches the stored account; a cancelled or failed login leaves the
            // earlier one signed in.
            s.account = r.account;
        } else if (s.answers.login == LoginStatus::Cancelled) {
            r.status = LoginStatus::Cancelled;
            r.error = PlatformError{-2, "login cancelled"};
        } else {
            r.status = LoginStatus::Failed;
            r.error = PlatformError{-1, s.answers.loginError};
        }
        if (done) done(r);
    });
}

void LocalPlatformSdk::Logout() {
    state_->account.reset();
    // Signing out ends the compliance check too: a verdict still on its way finds this flag false
    // and is dropped.
    state_->complianceRunning = false;
    state_->complianceScreen.Close();
}

void LocalPlatformSdk::StartCompliance(const std::string& unionId) {
    if (!state_->initialized) {
        Log::Warning(std::string(kTag) + "compliance asked before initialisation; ignored");
        return;
    }
    state_->complianceRunning = true;
    state_->complianceScreen.Open("[PLATFORM COMPLIANCE]", "防沉迷",
                                  [] { return std::string("正在进行实名认证与防沉迷检查…"); });
    // Taken now and carried into the handler, so codes are dealt out in the order of the starts. A
    // start refused above for lack of initialisation uses up no code.
    const int verdict = NextVerdict(*state_);
    detail::RunAfter(state_, state_->answers.answerSeconds, [verdict](detail::LocalPlatformState& s) {
        if (!s.complianceRunning) return;  // ended before the verdict
        s.complianceScreen.Close();
        // The running flag stays set after the verdict; only ExitCompliance or Logout clears it.
        if (s.compliance) s.compliance(verdict, s.answers.complianceMessage);
    });
}

void LocalPlatformSdk::ExitCompliance() {
    state_->complianceRunning = false;
    state_->complianceScreen.Close();
}

void LocalPlatformSdk::SubmitScores(const std::vector<ScoreEntry>& scores,
                                    std::function<void(const SubmitResult&)> done) {
    // The scores are copied into the handler, since the caller's vector may be gone when the
    // answer is due.
    detail::RunAfter(state_, state_->answers.answerSeconds, [scores, done = std::move(done)](detail::LocalPlatformState& s) {
        SubmitResult r;
        if (!s.initialized) {
            r.error = kNotInitialised;
        } else if (s.answers.submitError.code != 0) {
            r.error = s.answers.submitError;
        } else if (auto refused = std::find_if(scores.begin(), scores.end(),
                                               [&](const ScoreEntry& e) { return BoardRefusal(s, e.boardId).has_value(); });
                   refused != scores.end()) {
            // Every id is checked before any board is written, so one refused id rejects the whole
            // submission; the first refused entry supplies the error.
            r.error = BoardRefusal(s, refused->boardId);
        } else {
            nlohmann::json answer = nlohmann::json::array();
            for (const ScoreEntry& e : scores) {
                // Creates the board when the id is new, which is why the id is filled in next.
                auto& board = s.boards[e.boardId];
                board.id = e.boardId;
                // A board at 100 that receives 40 becomes 140 if it keeps a sum and stays at 100
                // if it keeps the best. Without an earlier score, the sum starts from 0 while the
                // best starts from the entry itself, so a first score of -5 is kept and not beaten
                // by 0.
                board.score = board.keepsSum ? SaturatingAdd(board.score.value_or(0), e.score)
                                             : std::max(board.score.value_or(e.score), e.score);
                // Gives the value after this entry: 3 and then 4 for the same empty summing board
                // answer 3 and 7.
                answer.push_back({{"leaderboardId", e.boardId}, {"score", *board.score}});
            }
            r.response = answer.dump();
        }
        if (done) done(r);
    });
}

void LocalPlatformSdk::LoadCurrentPlayerScore(const std::string& boardId, const std::string& collection,
                                              std::function<void(const ScoreResult&)> done) {
    // The collection plays no part in the lookup; boards are told apart by id alone.
    detail::RunAfter(state_, state_->answers.answerSeconds, [boardId, done = std::move(done)](detail::LocalPlatformState& s) {
        ScoreResult r;
        if (!s.initialized) {
            r.error = kNotInitialised;
        } else if (s.answers.scoreError.code != 0) {
            r.error = s.answers.scoreError;
        } else if (auto refused = BoardRefusal(s, boardId)) {
            r.error = refused;
        } else if (auto it = s.boards.find(boardId); it != s.boards.end() && it->second.score) {
            // A board that is absent or has no score yet reaches no branch, and the result then
            // holds neither an error nor a score.
            r.current = PlayerScore{*it->second.score, it->second.rank};
        }
        if (done) done(r);
    });
}

void LocalPlatformSdk::OpenLeaderboard(const std::string& boardId, const std::string& collection) {
    state_->panel = LeaderboardPanel{boardId, collection};
    // Board ids are account values: the log names the collection only.
    Log::Info(std::string(kTag) + "leaderboard screen of collection " + collection);
    std::weak_ptr<detail::LocalPlatformState> weak = state_;
    // The text is built from the live board each time it is asked for, so a score submitted while
    // the screen is up appears on it.
    state_->boardScreen.Open(
        "[PLATFORM LEADERBOARD]", "排行榜",
        [weak, boardId] {
            auto s = weak.lock();
            if (!s) return std::string();
            auto it = s->boards.find(boardId);
            if (it == s->boards.end() || !it->second.score) return std::string("暂无成绩");
            return "我的成绩 " + std::to_string(*it->second.score) + "  第 " + std::to_string(it->second.rank) + " 名";
        },
        "关闭", [weak] {
            // Goes through the SDK and not straight to the screen, so that the panel record is
            // cleared along with it.
            if (auto s = weak.lock()) s->self->CloseLeaderboard();
        });
}

// A reference to live state: what it shows changes with later logins and logouts.
const std::optional<PlatformAccount>& LocalPlatformSdk::account() const { return state_->account; }
bool LocalPlatformSdk::complianceRunning() const { return state_->complianceRunning; }
bool LocalPlatformSdk::updateDialogShown() const { return state_->updateDialog; }
const std::optional<LocalPlatformSdk::LeaderboardPanel>& LocalPlatformSdk::leaderboardPanel() const {
    return state_->panel;
}
void LocalPlatformSdk::CloseLeaderboard() {
    state_->panel.reset();
    state_->boardScreen.Close();
}

// An unknown board and a board without a score both give an empty result.
std::optional<int64_t> LocalPlatformSdk::score(const std::string& boardId) const {
    auto it = state_->boards.find(boardId);
    return it == state_->boards.end() ? std::nullopt : it->second.score;
}

void LocalPlatformSdk::RegisterAssetTypes() {
    // Settings assets are registered under the SDK's name, not under that of the settings class.
    AssetDatabase::RegisterType<LocalPlatformSettings>("LocalPlatformSdk");
}

}  // namespace engine
