/*
 * Works out what a raid costs and how long it lasts at a difficulty, writes the button caption,
 * and stores the raid's values under their save keys. Refusal is asked while the map list is
 * built, and the later casts to 32 bits rely on the map having passed it.
 */
#include "camp/selectmap/RaidLaunch.hpp"

#include <limits>

#include "engine/core/SceneManager.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "framework/currency/CurrencyHelper.hpp"

namespace {

constexpr int64_t kCoinLimit = std::numeric_limits<int32_t>::max();

}  // namespace

int64_t RaidLaunch::Fee(const MapInfo& map, int difficulty) {
    // Widened before multiplying: a cost of 500 at difficulty 2 gives 1000, and difficulty 0 is
    // free.
    return IsDifficulty(difficulty) ? int64_t(map.DifficultyCost) * difficulty : 0;
}

int64_t RaidLaunch::RaidSeconds(const MapInfo& map, int difficulty) {
    return int64_t(map.GameOverTime) - SecondsPerDifficulty * (IsDifficulty(difficulty) ? difficulty : 0);
}

std::string RaidLaunch::Caption(const MapInfo& map, int difficulty) {
    const int64_t fee = Fee(map, difficulty);
    if (difficulty <= 0 || fee > kCoinLimit) return FreeCaption;
    return "支付" + Corvane::CurrencyHelper::Format(int(fee)) + "<sprite=0>进入";
}

// Testing the hardest difficulty is enough for the fee, which cannot fall as difficulty rises once
// the cost is known not to be negative. An empty string accepts the map.
std::string RaidLaunch::Refusal(const MapInfo& map) {
    if (map.DifficultyCost < 0) return "its fee is negative";
    if (Fee(map, Difficulties - 1) > kCoinLimit) return "its fee at the hardest difficulty does not fit the coins";
    if (RaidSeconds(map, Difficulties - 1) < ShortestRaidSeconds)
        return "its raid time leaves less than a minute at the hardest difficulty";
    return {};
}

bool RaidLaunch::IsRaidScene(int sceneIndex) {
    // Index 0 is refused along with those past the build list, and the scene already active is no
    // destination.
    if (sceneIndex <= 0 || sceneIndex >= engine::SceneManager::sceneCountInBuildSettings()) return false;
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    return !active || active->buildIndex() != sceneIndex;
}

void RaidLaunch::StoreKeys(const MapInfo& map, int difficulty) {
    // Refusal() has kept every offered map's times within 32 bits.
    engine::KeyValueSave::Batch batch;
    engine::KeyValueSave::Save(GameOverTimeKey, int32_t(RaidSeconds(map, difficulty)));
    engine::KeyValueSave::Save(WorldIndexKey, map.WorldIndex);
    engine::KeyValueSave::Save(DifficultyIndexKey, int32_t(difficulty));
}
