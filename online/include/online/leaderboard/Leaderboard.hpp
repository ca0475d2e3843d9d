#pragma once
// The game's four leaderboards at the platform.
#include <array>

enum class Leaderboard {
    搜刮,      // scavenge: the value of the loot carried out of a raid
    打击,      // strike: kills in a raid
    撤离,      // evacuation: one point per evacuation
    非洲之星,  // Star of Africa: items of that name carried out
};

inline constexpr std::array<Leaderboard, 4> kLeaderboards{Leaderboard::搜刮, Leaderboard::打击, Leaderboard::撤离,
                                                          Leaderboard::非洲之星};
// Its name in the settings and in log lines.
const char* NameOf(Leaderboard board);
