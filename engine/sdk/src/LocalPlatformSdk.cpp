#include "engine/sdk/LocalPlatformSdk.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Dispatch.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"

namespace engine {

// ---------------------------------------------------------------- settings

void LocalPlatformSettings::Read(AssetReader& r) {
    LocalPlatformAnswers& a = answers;
    r.Field("answerSeconds", a.answerSeconds);
    r.Field("accountPresent", a.accountPresent);
    r.Field("unionId", a.unionId);
    r.Field("accountName", a.accountName);
    r.Field("currentAccountError", a.currentAccountError);
    r.Enum("login", a.login,
           {{"Success", LoginStatus::Success}, {"Cancel", LoginStatus::Cancelled}, {"Error", LoginStatus::Failed}});
    r.Field("loginError", a.loginError);
    r.Field("complianceCode", a.complianceCode);
    r.Field("complianceMessage", a.complianceMessage);
    r.Field("cloudSaveCode", a.cloudSaveCode);
    r.Field("forcedUpdate", a.forcedUpdate);
    auto error = [&](const char* key, PlatformError& out) {
        r.Object(key, [&](AssetReader& e) {
            e.Field("code", out.code);
            e.Field("message", out.message);
        });
    };
    error("submitError", a.submitError);
    error("scoreError", a.scoreError);
    r.Objects("boards", [&](AssetReader& b, size_t) {
        LocalPlatformAnswers::Board board;
        b.Field("id", board.id);
        int64_t score = 0;
        if (b.Field("score", score)) board.score = score;
        b.Field("rank", board.rank);
        b.Field("keepsSum", board.keepsSum);
        if (board.id.empty())
            b.Error("id", "a board needs an id");
        else
            a.boards.push_back(board);
    });
}

const LocalPlatformAnswers& LocalPlatformSettings::Current() {
    static const LocalPlatformAnswers defaults;
    auto all = AssetDatabase::GetAll<LocalPlatformSettings>();
    return all.empty() ? defaults : all.front()->answers;
}

// ---------------------------------------------------------------- the stand-in

namespace detail {
struct LocalPlatformState {
    LocalPlatformAnswers answers;  // a copy: the asset may go before the SDK does
    PlatformOptions options;
    bool initialized = false;
    std::optional<PlatformAccount> account;
    bool complianceRunning = false;
    bool updateDialog = false;
    std::optional<LocalPlatformSdk::LeaderboardPanel> panel;
    std::map<std::string, LocalPlatformAnswers::Board> boards;
    PlatformSdk::ComplianceCallback compliance;
    PlatformSdk::CloudSaveCallback cloudSave;
};
}  // namespace detail

namespace {

constexpr const char* kTag = "[Platform SDK] ";
const PlatformError kNotInitialised{-1, "SDK not initialised"};

}  // namespace

LocalPlatformSdk::LocalPlatformSdk(LocalPlatformAnswers answers) : state_(std::make_shared<detail::LocalPlatformState>()) {
    detail::LocalPlatformState& s = *state_;
    s.answers = std::move(answers);
    if (s.answers.accountPresent) s.account = PlatformAccount{s.answers.unionId, s.answers.accountName};
    for (const auto& b : s.answers.boards) s.boards[b.id] = b;
}

LocalPlatformSdk::~LocalPlatformSdk() = default;

void LocalPlatformSdk::Initialize(const PlatformOptions& options, const ComplianceOptions& compliance) {
    state_->options = options;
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
    if (state_->answers.cloudSaveCode < 0) return;
    detail::RunAfter(state_, state_->answers.answerSeconds, [](detail::LocalPlatformState& s) {
        if (s.cloudSave) s.cloudSave(s.answers.cloudSaveCode);
    });
}

void LocalPlatformSdk::CheckForcedUpdate() {
    state_->updateDialog = state_->answers.forcedUpdate;
    Log::Info(std::string(kTag) + (state_->updateDialog ? "a newer version is required" : "no update required"));
}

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

void LocalPlatformSdk::Login(const std::vector<std::string>& scopes, std::function<void(const LoginResult&)> done) {
    detail::RunAfter(state_, state_->answers.answerSeconds, [done = std::move(done)](detail::LocalPlatformState& s) {
        LoginResult r;
        if (!s.initialized) {
            r.status = LoginStatus::Failed;
            r.error = kNotInitialised;
        } else if (s.answers.login == LoginStatus::Success) {
            r.status = LoginStatus::Success;
            r.account = PlatformAccount{s.answers.unionId, s.answers.accountName};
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
    state_->complianceRunning = false;
}

void LocalPlatformSdk::StartCompliance(const std::string& unionId) {
    if (!state_->initialized) {
        Log::Warning(std::string(kTag) + "compliance asked before initialisation; ignored");
        return;
    }
    state_->complianceRunning = true;
    detail::RunAfter(state_, state_->answers.answerSeconds, [](detail::LocalPlatformState& s) {
        if (!s.complianceRunning) return;  // ended before the verdict
        if (s.compliance) s.compliance(s.answers.complianceCode, s.answers.complianceMessage);
    });
}

void LocalPlatformSdk::ExitCompliance() { state_->complianceRunning = false; }

void LocalPlatformSdk::SubmitScores(const std::vector<ScoreEntry>& scores,
                                    std::function<void(const SubmitResult&)> done) {
    detail::RunAfter(state_, state_->answers.answerSeconds, [scores, done = std::move(done)](detail::LocalPlatformState& s) {
        SubmitResult r;
        if (!s.initialized) {
            r.error = kNotInitialised;
        } else if (s.answers.submitError.code != 0) {
            r.error = s.answers.submitError;
        } else {
            nlohmann::json answer = nlohmann::json::array();
            for (const ScoreEntry& e : scores) {
                auto& board = s.boards[e.boardId];
                board.id = e.boardId;
                board.score = board.keepsSum ? board.score.value_or(0) + e.score
                                             : std::max(board.score.value_or(e.score), e.score);
                answer.push_back({{"leaderboardId", e.boardId}, {"score", *board.score}});
            }
            r.response = answer.dump();
        }
        if (done) done(r);
    });
}

void LocalPlatformSdk::LoadCurrentPlayerScore(const std::string& boardId, const std::string& collection,
                                              std::function<void(const ScoreResult&)> done) {
    detail::RunAfter(state_, state_->answers.answerSeconds, [boardId, done = std::move(done)](detail::LocalPlatformState& s) {
        ScoreResult r;
        if (!s.initialized) {
            r.error = kNotInitialised;
        } else if (s.answers.scoreError.code != 0) {
            r.error = s.answers.scoreError;
        } else if (auto it = s.boards.find(boardId); it != s.boards.end() && it->second.score) {
            r.current = PlayerScore{*it->second.score, it->second.rank};
        }
        if (done) done(r);
    });
}

void LocalPlatformSdk::OpenLeaderboard(const std::string& boardId, const std::string& collection) {
    state_->panel = LeaderboardPanel{boardId, collection};
    Log::Info(std::string(kTag) + "leaderboard screen: " + boardId + " (" + collection + ")");
}

const std::optional<PlatformAccount>& LocalPlatformSdk::account() const { return state_->account; }
bool LocalPlatformSdk::complianceRunning() const { return state_->complianceRunning; }
bool LocalPlatformSdk::updateDialogShown() const { return state_->updateDialog; }
const std::optional<LocalPlatformSdk::LeaderboardPanel>& LocalPlatformSdk::leaderboardPanel() const {
    return state_->panel;
}
void LocalPlatformSdk::CloseLeaderboard() { state_->panel.reset(); }

std::optional<int64_t> LocalPlatformSdk::score(const std::string& boardId) const {
    auto it = state_->boards.find(boardId);
    return it == state_->boards.end() ? std::nullopt : it->second.score;
}

void LocalPlatformSdk::RegisterAssetTypes() {
    AssetDatabase::RegisterType<LocalPlatformSettings>("LocalPlatformSdk");
}

}  // namespace engine
