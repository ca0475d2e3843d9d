#pragma once
// The numbers of a raid launch: the entry fee and the raid time of each difficulty, the launch button's
// caption, the three keys the raid reads, and which maps and scenes a launch may use. Fees and times are
// taken in 64 bits; a map whose dearest fee would not fit the coins or whose hardest raid would last
// under a minute is never offered (the raid stores and counts down 32-bit seconds).
#include <cstdint>
#include <string>

#include "raid/inventory/MapInfo.hpp"

class RaidLaunch {
public:
    static constexpr int Difficulties = 3;  // 0, 1, 2
    static constexpr int64_t SecondsPerDifficulty = 120;
    static constexpr int64_t ShortestRaidSeconds = 60;

    static constexpr const char* FreeCaption = "进 入 地 点";

    static constexpr const char* GameOverTimeKey = "GameOverTime";
    static constexpr const char* WorldIndexKey = "WorldIndex";
    static constexpr const char* DifficultyIndexKey = "DifficultyIndex";

    static bool IsDifficulty(int difficulty) { return difficulty >= 0 && difficulty < Difficulties; }
    // None at 0, the map's fee unit at 1, twice it at 2.
    static int64_t Fee(const MapInfo& map, int difficulty);
    // The map's time less 120 s per difficulty step.
    static int64_t RaidSeconds(const MapInfo& map, int difficulty);
    // FreeCaption, or "支付" + the fee + the coin icon + "进入".
    static std::string Caption(const MapInfo& map, int difficulty);
    // Why the map cannot be offered; empty when it can.
    static std::string Refusal(const MapInfo& map);
    // The index names a scene of the build list that is neither the start scene nor the active one.
    static bool IsRaidScene(int sceneIndex);
    // Stores the three keys (time, world, difficulty, in that order) in one write.
    static void StoreKeys(const MapInfo& map, int difficulty);
};
