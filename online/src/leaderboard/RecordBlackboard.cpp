/*
 * Shows the player's own score on each board and opens the leaderboard screen. On Android, Awake
 * asks for the scores and the answers fill the labels later; elsewhere it does nothing. A score
 * submitted here is loaded again after it succeeds, so the label shows what the platform holds
 * rather than the value sent.
 */
#include "online/leaderboard/RecordBlackboard.hpp"

#include "core/MainThread.hpp"
#include "core/Redact.hpp"
#include "core/Text.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/sdk/PlatformSdk.hpp"
#include "framework/currency/CurrencyHelper.hpp"
#include "online/leaderboard/Leaderboards.hpp"
#include "online/login/LoginManager.hpp"

void RecordBlackboard::Awake() {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    if (OpenLeaderboardButton) OpenLeaderboardButton->onClick.Add(this, [this] { OpenLeaderboard(); });
    // Only 搜刮 is shown in currency format; the others are plain numbers.
    for (Leaderboard board : kLeaderboards) LoadCurrentPlayerTextScore(board, TextOf(board), board == Leaderboard::搜刮);
}

engine::Ref<engine::ui::Text> RecordBlackboard::TextOf(Leaderboard board) const {
    switch (board) {
        case Leaderboard::搜刮: return 搜刮Text;
        case Leaderboard::打击: return 打击Text;
        case Leaderboard::撤离: return 撤离Text;
        case Leaderboard::非洲之星: return 非洲之星Text;
    }
    // Reached for a value outside the enumerators; the load then writes to no label.
    return {};
}

void RecordBlackboard::SubmitPlayerScores(Leaderboard obj, int32_t value) {
    // This object may be destroyed before the platform answers, so the callback holds a Ref and
    // tests it.
    engine::Ref<RecordBlackboard> self(this);
    Leaderboards::SubmitPlayerScores(obj, value, [self, obj] {
        if (self) self->LoadCurrentPlayerTextScore(obj, self->TextOf(obj), obj == Leaderboard::搜刮);
    });
}

void RecordBlackboard::LoadCurrentPlayerTextScore(Leaderboard leaderboard, engine::Ref<engine::ui::Text> text,
                                                  bool IsFormat) {
    // Also registers the id as a secret before an answer naming it can be logged.
    const std::string id = Leaderboards::BoardId(leaderboard);
    if (id.empty()) return;
    engine::Ref<RecordBlackboard> self(this);
    engine::PlatformSdk::Instance().LoadCurrentPlayerScore(
        id, Leaderboards::Collection, [self, text, IsFormat](const engine::ScoreResult& result) {
            online::OnMainThread([self, text, IsFormat, result] {
                if (!self) return;  // the board is gone
                // An error or a missing score leaves the label's text unchanged.
                if (result.error) {
                    engine::Log::Info("Load current player score failed, code: " + std::to_string(result.error->code) +
                                      ", message: " + online::Printable(online::Redacted(result.error->message), 200));
                    return;
                }
                if (!result.current) {
                    engine::Log::Info("User has no score on this leaderboard");
                    return;
                }
                engine::Log::Info("Current player score: " + std::to_string(result.current->score) +
                                  ", rank: " + std::to_string(result.current->rank));
                // The log line has the score as received; the label gets it limited to the int32_t
                // range.
                const int32_t shown = Leaderboards::ToShown(result.current->score);
                if (text) text->SetText(IsFormat ? Corvane::CurrencyHelper::Format(shown) : std::to_string(shown));
            });
        });
}

void RecordBlackboard::OpenLeaderboard() {
    if (LoginManager* login = LoginManager::instance())
        login->OpenLeaderboardPanel();
    else
        engine::Log::Error("[RecordBlackboard] There is no LoginManager to open the leaderboard screen.");
}
