#pragma once
// Save object "level": the template's current world and level.
#include <nlohmann/json.hpp>

#include "framework/save/ISaveObject.hpp"

class LevelSave final : public Corvane::ISaveObject {
public:
    static constexpr const char* kSaveName = "level";

    void Flush() override {}
    int WorldIndex = 0;
    int LevelIndex = 0;
    int LastCompletedLevelCoinBalance = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(LevelSave, WorldIndex, LevelIndex, LastCompletedLevelCoinBalance)
};
