#pragma once
// Placement of one chest in a room. The reward fields are editor data; the chest's rewards come from the
// level's reward plan.
#include <cstddef>

#include "engine/core/Math.hpp"
#include "framework/currency/Currency.hpp"

namespace engine {
class AssetReader;
}

enum class LevelChestType : int { Standart = 0, Rewarded = 1 };

struct ChestEntityData {
    bool IsInited = false;  // the placement is in use
    LevelChestType ChestType = LevelChestType::Standart;
    Corvane::CurrencyType RewardCurrency = Corvane::CurrencyType::Coins;
    int RewardValue = 5;
    int DroppedCurrencyItemsAmount = 1;
    engine::Vector3 Position{0.0f};
    engine::Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 Scale{1.0f};

    ChestEntityData() = default;
    ChestEntityData(LevelChestType chestType, Corvane::CurrencyType rewardCurrency, int rewardValue,
                    int droppedCurrencyItemsAmount, engine::Vector3 position, engine::Quaternion rotation,
                    engine::Vector3 scale)
        : ChestType(chestType), RewardCurrency(rewardCurrency), RewardValue(rewardValue),
          DroppedCurrencyItemsAmount(droppedCurrencyItemsAmount), Position(position), Rotation(rotation),
          Scale(scale) {}

    // Every field but IsInited.
    friend bool operator==(const ChestEntityData& a, const ChestEntityData& b) {
        return a.ChestType == b.ChestType && a.RewardCurrency == b.RewardCurrency && a.RewardValue == b.RewardValue &&
               a.DroppedCurrencyItemsAmount == b.DroppedCurrencyItemsAmount && a.Position == b.Position &&
               a.Rotation == b.Rotation && a.Scale == b.Scale;
    }
    size_t GetHashCode() const;
    void Read(const engine::AssetReader& reader);
};
