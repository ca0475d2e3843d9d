#pragma once
// The game platform's SDK as the game sees it: initialisation, account and login, the anti-addiction
// compliance flow, the cloud-save hook, the forced-update check and leaderboards.
//
// Every answer (the `done` callbacks, compliance codes, cloud-save results) arrives on the main thread in
// the frame loop, never inside the call that asked for it. Callers that may be gone by then capture a Ref.
// The client token is a secret: no implementation logs it or shows it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PlatformOptions {
    std::string clientId;
    std::string clientToken;
    int screenOrientation = 1;
};

struct ComplianceOptions {
    bool showSwitchAccount = true;
    bool useAgeRange = false;
};

struct PlatformError {
    int code = 0;
    std::string message;
};

struct PlatformAccount {
    std::string unionId;
    std::string name;
};

struct AccountResult {
    std::optional<PlatformAccount> account;  // none: nobody is logged in on this device
    std::optional<PlatformError> error;
};

enum class LoginStatus { Success, Cancelled, Failed };

struct LoginResult {
    LoginStatus status = LoginStatus::Failed;
    PlatformAccount account;  // on success
    PlatformError error;      // otherwise
};

struct ScoreEntry {
    std::string boardId;
    int64_t score = 0;
};

struct SubmitResult {
    std::optional<PlatformError> error;
    std::string response;  // the platform's answer, as text
};

struct PlayerScore {
    int64_t score = 0;
    int rank = 0;
};

struct ScoreResult {
    std::optional<PlayerScore> current;  // none: the player has no score on that board
    std::optional<PlatformError> error;
};

class PlatformSdk {
public:
    using ComplianceCallback = std::function<void(int code, const std::string& message)>;
    using CloudSaveCallback = std::function<void(int code)>;

    virtual ~PlatformSdk();

    virtual void Initialize(const PlatformOptions& options, const ComplianceOptions& compliance) = 0;
    virtual bool isInitialized() const = 0;
    virtual void RegisterComplianceCallback(ComplianceCallback callback) = 0;
    virtual void RegisterCloudSaveCallback(CloudSaveCallback callback) = 0;
    // The platform shows its own update dialogue when one is required.
    virtual void CheckForcedUpdate() = 0;

    virtual void GetCurrentAccount(std::function<void(const AccountResult&)> done) = 0;
    virtual void Login(const std::vector<std::string>& scopes, std::function<void(const LoginResult&)> done) = 0;
    virtual void Logout() = 0;

    // Starts the compliance check for an account; its verdict comes as a compliance code.
    virtual void StartCompliance(const std::string& unionId) = 0;
    virtual void ExitCompliance() = 0;

    virtual void SubmitScores(const std::vector<ScoreEntry>& scores, std::function<void(const SubmitResult&)> done) = 0;
    virtual void LoadCurrentPlayerScore(const std::string& boardId, const std::string& collection,
                                        std::function<void(const ScoreResult&)> done) = 0;
    // The platform's own leaderboard screen.
    virtual void OpenLeaderboard(const std::string& boardId, const std::string& collection) = 0;

    // The SDK in use: the local stand-in (LocalPlatformSdk) unless replaced. Replacements last until the
    // next Loop::Reset.
    static PlatformSdk& Instance();
    static void SetInstance(std::unique_ptr<PlatformSdk> sdk);
};

}  // namespace engine
