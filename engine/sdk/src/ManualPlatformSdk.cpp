/*
 * Records every platform request with its arguments and answers none by itself. Requests that
 * expect a result also put their callback in a queue of their own kind, and the matching Complete
 * method answers the oldest one. Compliance and cloud save messages go through registered
 * callbacks instead, triggered by the Send methods. The driver thus decides when each answer comes
 * and what it says.
 */
#include "engine/sdk/ManualPlatformSdk.hpp"

namespace engine {

// Answers the request that has waited longest and returns false when none waits. The callback
// leaves the queue before it runs, so one that makes the same request again simply joins the back.
// A request made with an empty callback still counts as answered.
template <class T>
bool ManualPlatformSdk::Answer(std::deque<std::function<void(const T&)>>& waiting, const T& result) {
    if (waiting.empty()) return false;
    auto done = std::move(waiting.front());
    waiting.pop_front();
    if (done) done(result);
    return true;
}

void ManualPlatformSdk::Initialize(const PlatformOptions& options, const ComplianceOptions& compliance) {
    options_ = options;
    compliance_ = compliance;
    // Takes effect at once; initialisation has no answer to wait for.
    initialized_ = true;
    calls_.push_back({"Initialize",
                      {options.clientId, std::to_string(options.screenOrientation),
                       compliance.showSwitchAccount ? "switch account shown" : "switch account hidden",
                       compliance.useAgeRange ? "age range" : "no age range"}});
}

void ManualPlatformSdk::RegisterComplianceCallback(ComplianceCallback callback) {
    // Only the latest callback is kept, and an empty one makes SendCompliance return false.
    complianceCallback_ = std::move(callback);
    calls_.push_back({"RegisterComplianceCallback", {}});
}

void ManualPlatformSdk::RegisterCloudSaveCallback(CloudSaveCallback callback) {
    cloudSaveCallback_ = std::move(callback);
    calls_.push_back({"RegisterCloudSaveCallback", {}});
}

void ManualPlatformSdk::CheckForcedUpdate() { calls_.push_back({"CheckForcedUpdate", {}}); }

void ManualPlatformSdk::GetCurrentAccount(std::function<void(const AccountResult&)> done) {
    calls_.push_back({"GetCurrentAccount", {}});
    accounts_.push_back(std::move(done));
}

void ManualPlatformSdk::Login(const std::vector<std::string>& scopes, std::function<void(const LoginResult&)> done) {
    calls_.push_back({"Login", scopes});
    logins_.push_back(std::move(done));
}

void ManualPlatformSdk::Logout() { calls_.push_back({"Logout", {}}); }

void ManualPlatformSdk::StartCompliance(const std::string& unionId) { calls_.push_back({"StartCompliance", {unionId}}); }

void ManualPlatformSdk::ExitCompliance() { calls_.push_back({"ExitCompliance", {}}); }

void ManualPlatformSdk::SubmitScores(const std::vector<ScoreEntry>& scores,
                                     std::function<void(const SubmitResult&)> done) {
    // Scores are flattened into id and value pairs: 5 on board a and 7 on board b are recorded as
    // a, 5, b, 7.
    Call call{"SubmitScores", {}};
    for (const ScoreEntry& e : scores) {
        call.args.push_back(e.boardId);
        call.args.push_back(std::to_string(e.score));
    }
    calls_.push_back(std::move(call));
    submits_.push_back(std::move(done));
}

void ManualPlatformSdk::LoadCurrentPlayerScore(const std::string& boardId, const std::string& collection,
                                               std::function<void(const ScoreResult&)> done) {
    calls_.push_back({"LoadCurrentPlayerScore", {boardId, collection}});
    scores_.push_back(std::move(done));
}

void ManualPlatformSdk::OpenLeaderboard(const std::string& boardId, const std::string& collection) {
    calls_.push_back({"OpenLeaderboard", {boardId, collection}});
}

int ManualPlatformSdk::CountOf(std::string_view name) const {
    int n = 0;
    for (const Call& c : calls_) n += c.name == name;
    return n;
}

// Searches from the newest call backwards and returns null when the name was never recorded. The
// pointer refers to the entry inside calls_, not to a copy.
const ManualPlatformSdk::Call* ManualPlatformSdk::Last(std::string_view name) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

// Takes the same names as the record. A name without a queue, such as Logout, gives 0, just like
// one with nothing waiting.
int ManualPlatformSdk::pending(std::string_view name) const {
    if (name == "GetCurrentAccount") return int(accounts_.size());
    if (name == "Login") return int(logins_.size());
    if (name == "SubmitScores") return int(submits_.size());
    if (name == "LoadCurrentPlayerScore") return int(scores_.size());
    return 0;
}

// Each kind has its own queue, so a login can be answered before an older account request; order
// is kept only within a kind.
bool ManualPlatformSdk::CompleteCurrentAccount(const AccountResult& result) { return Answer(accounts_, result); }
bool ManualPlatformSdk::CompleteLogin(const LoginResult& result) { return Answer(logins_, result); }
bool ManualPlatformSdk::CompleteSubmit(const SubmitResult& result) { return Answer(submits_, result); }
bool ManualPlatformSdk::CompleteScore(const ScoreResult& result) { return Answer(scores_, result); }

// Unlike a queued request, the registered callback stays in place, so messages can be sent
// repeatedly, before or without any StartCompliance.
bool ManualPlatformSdk::SendCompliance(int code, const std::string& message) {
    if (!complianceCallback_) return false;
    auto callback = complianceCallback_;  // the handler may register another
    callback(code, message);
    return true;
}

bool ManualPlatformSdk::SendCloudSave(int code) {
    if (!cloudSaveCallback_) return false;
    // Copied for the same reason as in SendCompliance: replacing the stored function while it runs
    // would destroy it under its own call.
    auto callback = cloudSaveCallback_;
    callback(code);
    return true;
}

}  // namespace engine
