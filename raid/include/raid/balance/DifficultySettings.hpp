#pragma once
// One difficulty preset: multipliers of enemy health, enemy damage and the heal an enemy drops, and the
// threshold the raid difficulty index is compared with.
#include <string>

namespace engine {
class AssetReader;
}

struct DifficultySettings {
    std::string note = "Default";
    float healthMult = 1.0f;
    float damageMult = 1.0f;
    float restoredHpMult = 1.0f;
    int upgradeDifference = 1;

    void Read(const engine::AssetReader& reader);
};
