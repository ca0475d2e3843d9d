#pragma once
// A platform SDK driven by hand: it records every call and keeps every asynchronous call waiting until the
// test answers it. Answers run at once, inside the Complete call (the test is on the main thread).
//
//   auto* sdk = new ManualPlatformSdk;  PlatformSdk::SetInstance(std::unique_ptr<PlatformSdk>(sdk));
//   loginManager.IsLogin();  sdk->CompleteCurrentAccount({PlatformAccount{"u1"}, std::nullopt});
//   sdk->SendCompliance(500, "ok");
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/PlatformSdk.hpp"

namespace engine {

class ManualPlatformSdk : public PlatformSdk {
public:
    struct Call {
        std::string name;               // the operation, as in PlatformSdk
        std::vector<std::string> args;  // its arguments as text (the client token is left out)
    };

    void Initialize(const PlatformOptions& options, const ComplianceOptions& compliance) override;
    bool isInitialized() const override { return initialized_; }
    void RegisterComplianceCallback(ComplianceCallback callback) override;
    void RegisterCloudSaveCallback(CloudSaveCallback callback) override;
    void CheckForcedUpdate() override;
    void GetCurrentAccount(std::function<void(const AccountResult&)> done) override;
    void Login(const std::vector<std::string>& scopes, std::function<void(const LoginResult&)> done) override;
    void Logout() override;
    void StartCompliance(const std::string& unionId) override;
    void ExitCompliance() override;
    void SubmitScores(const std::vector<ScoreEntry>& scores, std::function<void(const SubmitResult&)> done) override;
    void LoadCurrentPlayerScore(const std::string& boardId, const std::string& collection,
                                std::function<void(const ScoreResult&)> done) override;
    void OpenLeaderboard(const std::string& boardId, const std::string& collection) override;

    const std::vector<Call>& calls() const { return calls_; }
    int CountOf(std::string_view name) const;
    const Call* Last(std::string_view name) const;
    const PlatformOptions& options() const { return options_; }
    const ComplianceOptions& complianceOptions() const { return compliance_; }

    // Calls of that name still waiting for an answer.
    int pending(std::string_view name) const;
    // Each answers the oldest waiting call of its kind; false when none waits.
    bool CompleteCurrentAccount(const AccountResult& result);
    bool CompleteLogin(const LoginResult& result);
    bool CompleteSubmit(const SubmitResult& result);
    bool CompleteScore(const ScoreResult& result);
    // What the platform would send on its own; false when no callback is registered.
    bool SendCompliance(int code, const std::string& message = {});
    bool SendCloudSave(int code);

private:
    template <class T>
    static bool Answer(std::deque<std::function<void(const T&)>>& waiting, const T& result);

    std::vector<Call> calls_;
    PlatformOptions options_;
    ComplianceOptions compliance_;
    bool initialized_ = false;
    ComplianceCallback complianceCallback_;
    CloudSaveCallback cloudSaveCallback_;
    std::deque<std::function<void(const AccountResult&)>> accounts_;
    std::deque<std::function<void(const LoginResult&)>> logins_;
    std::deque<std::function<void(const SubmitResult&)>> submits_;
    std::deque<std::function<void(const ScoreResult&)>> scores_;
};

}  // namespace engine
