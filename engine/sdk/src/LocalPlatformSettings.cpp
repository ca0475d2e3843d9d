/*
 * Reads the answers of the local platform from an asset, including its nested errors and its list
 * of boards, and offers the first such asset's answers, or defaults, through Current.
 */
#include "engine/sdk/LocalPlatformSettings.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"

namespace engine {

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
    r.Field("complianceCodes", a.complianceCodes);
    r.Field("checkBoardIds", a.checkBoardIds);
    r.Field("complianceMessage", a.complianceMessage);
    r.Field("cloudSaveCode", a.cloudSaveCode);
    r.Field("forcedUpdate", a.forcedUpdate);
    // Both errors share this shape. LocalPlatformSdk takes code 0 as no error, so a message
    // without a code has no effect there.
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
        // Set only when the field was read, which keeps a board without a score apart from one
        // whose score is 0.
        if (b.Field("score", score)) board.score = score;
        b.Field("rank", board.rank);
        b.Field("keepsSum", board.keepsSum);
        // The id is the key under which the SDK stores a board, so an entry without one is
        // reported and left out while the other boards are kept.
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

}  // namespace engine
