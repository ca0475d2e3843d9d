#pragma once
// What the local advert stand-in (LocalAdvertSdk) answers, and the settings asset that holds it (the
// fields of LocalAdvertAnswers, at the top level of the object).
#include <string>

#include "engine/assets/Asset.hpp"

namespace engine {

enum class AdvertOutcome { Reward, Close, PlayFail };

struct LocalAdvertAnswers {
    bool initSucceeds = true;
    std::string initError = "advert service unavailable";
    float initSeconds = 0.5f;
    bool loadSucceeds = true;
    int loadErrorCode = 1001;
    std::string loadErrorMessage = "no fill";
    float loadSeconds = 0.5f;
    AdvertOutcome outcome = AdvertOutcome::Reward;  // "Reward", "Close" or "PlayFail"
    int playErrorCode = 2001;
    std::string playErrorMessage = "video failed to play";
    float advertSeconds = 2.0f;
    bool clickDuringAdvert = false;  // the player taps the advert halfway through
};

class LocalAdvertSettings : public Asset {
public:
    LocalAdvertAnswers answers;
    void Read(AssetReader& reader) override;
    static const LocalAdvertAnswers& Current();
};

}  // namespace engine
