#pragma once
// The platform SDK played locally: every answer comes from a settings asset, so each path of the game's
// login, compliance and leaderboard code can be taken by hand or in a test. Answers arrive after
// `answerSeconds` of real time. While the platform's own screens are up (the login, the compliance check,
// the update notice, the leaderboard screen) a screen of the platform covers the game and takes every
// press; the update notice and the leaderboard screen have a button that closes them.
//
//   { "type": "LocalPlatformSdk", "name": "LocalPlatformSdk",
//     "accountPresent": false, "unionId": "local-0001", "login": "Success",
//     "complianceCodes": [1001, 500], "checkBoardIds": true,
//     "boards": [ {"id": "scavenge", "score": 1200, "rank": 3} ] }
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/LocalPlatformSettings.hpp"
#include "engine/sdk/PlatformSdk.hpp"

namespace engine {

namespace detail {
struct LocalPlatformState;
}

// The platform's answers to board ids it does not have.
inline constexpr int kInvalidBoardIdCode = 40001;
inline constexpr int kUnknownBoardCode = 40401;

class LocalPlatformSdk : public PlatformSdk {
public:
    explicit LocalPlatformSdk(LocalPlatformAnswers answers = LocalPlatformSettings::Current());
    ~LocalPlatformSdk() override;

    void Initialize(const PlatformOptions& options, const ComplianceOptions& compliance) override;
    bool isInitialized() const override;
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

    // What the platform would be showing or holding now (plain state for a later UI and for tests).
    struct LeaderboardPanel {
        std::string boardId, collection;
    };
    const std::optional<PlatformAccount>& account() const;
    bool complianceRunning() const;
    bool updateDialogShown() const;
    const std::optional<LeaderboardPanel>& leaderboardPanel() const;
    void CloseLeaderboard();
    std::optional<int64_t> score(const std::string& boardId) const;

    static void RegisterAssetTypes();

private:
    std::shared_ptr<detail::LocalPlatformState> state_;  // answers in flight hold it weakly
};

}  // namespace engine
