/*
 * Fills a set of canned advert answers from an asset's fields and hands out the set in force: the
 * first settings asset the database lists, or plain defaults when it lists none.
 */
#include "engine/sdk/LocalAdvertSettings.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"

namespace engine {

void LocalAdvertSettings::Read(AssetReader& r) {
    LocalAdvertAnswers& a = answers;
    r.Field("initSucceeds", a.initSucceeds);
    r.Field("initError", a.initError);
    r.Field("initSeconds", a.initSeconds);
    r.Field("loadSucceeds", a.loadSucceeds);
    r.Field("loadErrorCode", a.loadErrorCode);
    r.Field("loadErrorMessage", a.loadErrorMessage);
    r.Field("loadSeconds", a.loadSeconds);
    r.Enum("outcome", a.outcome,
           {{"Reward", AdvertOutcome::Reward}, {"Close", AdvertOutcome::Close}, {"PlayFail", AdvertOutcome::PlayFail}});
    r.Field("playErrorCode", a.playErrorCode);
    r.Field("playErrorMessage", a.playErrorMessage);
    r.Field("advertSeconds", a.advertSeconds);
    r.Field("clickDuringAdvert", a.clickDuringAdvert);
}

// The reference points into the asset itself when there is one, so a caller that may outlive the
// asset has to copy the answers.
const LocalAdvertAnswers& LocalAdvertSettings::Current() {
    static const LocalAdvertAnswers defaults;
    auto all = AssetDatabase::GetAll<LocalAdvertSettings>();
    return all.empty() ? defaults : all.front()->answers;
}

}  // namespace engine
