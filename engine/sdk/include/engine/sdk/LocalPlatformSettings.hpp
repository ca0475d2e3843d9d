#pragma once
// What the local platform stand-in (LocalPlatformSdk) answers, and the settings asset that holds it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/sdk/PlatformSdk.hpp"

namespace engine {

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

// The answers as a data asset (the fields above, at the top level of the object).
class LocalPlatformSettings : public Asset {
public:
    LocalPlatformAnswers answers;
    void Read(AssetReader& reader) override;
    // The answers of the first asset of this type, or the defaults.
    static const LocalPlatformAnswers& Current();
};

}  // namespace engine
