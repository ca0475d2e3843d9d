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

#include "engine/assets/Asset.hpp"
#include "engine/sdk/PlatformSdk.hpp"

namespace engine {

namespace detail {
struct LocalPlatformState;
}

// What the local platform answers.
struct LocalPlatformAnswers {
    struct Board {
        std::string id;
        std::optional<int64_t> score;  // the player's score at start; none: no score yet
        int rank = 1;
        bool keepsSum = false;  // submissions add up (else the best one stays)
    };

    float answerSeconds = 0.3f;
    bool accountPresent = false;  // someone is already logged in on the device
    std::string unionId = "local-player";
    std::string accountName = "本地玩家";
    std::string currentAccountError;  // not empty: asking for the current account fails with it
    LoginStatus login = LoginStatus::Success;  // "Success", "Cancel" or "Error"
    std::string loginError = "网络异常";
    int complianceCode = 500;
    // One verdict per compliance start, in order, the last repeating (switch account, then play);
    // empty: always complianceCode.
    std::vector<int> complianceCodes;
    std::string complianceMessage;
    int cloudSaveCode = -1;  // sent once a cloud-save callback is registered; -1: never
    bool forcedUpdate = false;
    PlatformError submitError;  // code 0: submissions succeed
    PlatformError scoreError;   // code 0: score loads succeed
    std::vector<Board> boards;
    // Submissions and loads for an id that is not 18 lower-case letters and digits, or not among
    // `boards`, fail as the platform would.
    bool checkBoardIds = false;
};

// The platform's answers to board ids it does not have.
inline constexpr int kInvalidBoardIdCode = 40001;
inline constexpr int kUnknownBoardCode = 40401;

// The answers as a data asset (the fields above, at the top level of the object).
class LocalPlatformSettings : public Asset {
public:
    LocalPlatformAnswers answers;
    void Read(AssetReader& reader) override;
    // The answers of the first asset of this type, or the defaults.
    static const LocalPlatformAnswers& Current();
};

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
