/*
 * An asset filled through its Read override and then read through const accessors; before that
 * both flags are off and the preset list is empty.
 */
#pragma once
// The difficulty presets and the balance's flags.
#include <vector>

#include "engine/assets/Asset.hpp"
#include "raid/balance/DifficultySettings.hpp"

class BalanceDatabase : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;

    bool IgnoreDifficulty() const { return ignoreDifficulty; }
    bool ShowDebugText() const { return showDebugText; }
    // Refers to the asset's own vector, so it must not outlive the asset.
    const std::vector<DifficultySettings>& DifficultyPresets() const { return difficultyPresets; }

    bool ignoreDifficulty = false;
    bool showDebugText = false;
    std::vector<DifficultySettings> difficultyPresets;
};
