/*
 * Sends scores to the platform's boards. BoardId looks up the id and registers it for redaction
 * before the request goes out, so the answer can be logged with the id masked. The answer is
 * handled on the main thread, and onSuccess runs only if it holds no error.
 */
#include "online/leaderboard/Leaderboards.hpp"

#include <algorithm>
#include <limits>

#include "core/MainThread.hpp"
#include "core/Redact.hpp"
#include "core/Text.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/sdk/PlatformSdk.hpp"
#include "online/login/VossikSettings.hpp"

std::string Leaderboards::BoardId(Leaderboard board) {
    const VossikSettings* settings = VossikSettings::Current();
    std::string id = settings ? settings->BoardId(board) : std::string();
    if (id.empty()) engine::Log::Error(std::string("[Leaderboards] There is no board id for ") + NameOf(board) + ".");
    online::AddSecret(id);  // the platform's answers may name it
    return id;
}

int32_t Leaderboards::ToShown(int64_t score) {
    // 3000000000 is shown as 2147483647 rather than wrapping to a negative number.
    return int32_t(std::clamp<int64_t>(score, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void Leaderboards::SubmitPlayerScores(Leaderboard board, int32_t value, std::function<void()> onSuccess) {
    if (engine::Application::platform() != engine::RuntimePlatform::Android) return;
    const std::string id = BoardId(board);
    if (id.empty()) return;
    engine::PlatformSdk::Instance().SubmitScores(
        {engine::ScoreEntry{id, value}}, [onSuccess = std::move(onSuccess)](const engine::SubmitResult& result) {
            online::OnMainThread([onSuccess, result] {
                if (result.error) {
                    // Redacted comes before Printable: cutting at 200 first could leave part of a
                    // secret that no longer matches.
                    engine::Log::Info("Submit scores failed, code: " + std::to_string(result.error->code) +
                                      ", message: " + online::Printable(online::Redacted(result.error->message), 200));
                    return;
                }
                engine::Log::Info("Submit scores success: " + online::Printable(online::Redacted(result.response), 400));
                if (onSuccess) onSuccess();
            });
        });
}

void Leaderboards::SubmitEvacuation(int32_t carriedValue, int32_t kills, int32_t starsOfAfrica) {
    // Each score is its own request, so one can fail while the others arrive. A carried value or
    // kill count of zero is still sent; zero stars are not.
    SubmitPlayerScores(Leaderboard::搜刮, carriedValue);
    SubmitPlayerScores(Leaderboard::打击, kills);
    SubmitPlayerScores(Leaderboard::撤离, 1);
    if (starsOfAfrica >= 1) SubmitPlayerScores(Leaderboard::非洲之星, starsOfAfrica);
}

void Leaderboards::SubmitDeathExit(int32_t valueAfterLoss) { SubmitPlayerScores(Leaderboard::搜刮, valueAfterLoss); }
