#pragma once
// Scores to the platform's leaderboards, as the raid's ends submit them. Android only: elsewhere every
// call does nothing. Submissions are asynchronous; the platform's answer is only logged (no retry, no
// message to the player, nothing kept to send later).
//
//   Leaderboards::SubmitEvacuation(inventory.GetOnGameCost(), kills, inventory.Search非洲之星());
//   Leaderboards::SubmitDeathExit(inventory.GetOnGameCost());  // after the carried lists were emptied
#include <cstdint>
#include <functional>
#include <string>

#include "online/leaderboard/Leaderboard.hpp"

class Leaderboards {
public:
    static constexpr const char* Collection = "public";

    // Submits `value` to one board; `onSuccess` runs (on the main thread) once the platform took it.
    static void SubmitPlayerScores(Leaderboard board, int32_t value, std::function<void()> onSuccess = {});
    // An evacuation: scavenge (the carried loot value), strike (kills), evacuation (1), and Star of Africa
    // (the count) only when at least one was carried out; in that order.
    static void SubmitEvacuation(int32_t carriedValue, int32_t kills, int32_t starsOfAfrica);
    // A death exit without revive: scavenge only, the value left after the loss.
    static void SubmitDeathExit(int32_t valueAfterLoss);

    // The board's id from the settings; empty when there is none (logged).
    static std::string BoardId(Leaderboard board);
    // A platform score as the game shows it: 32 bits, saturated.
    static int32_t ToShown(int64_t score);
};
