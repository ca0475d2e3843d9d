#pragma once
// The template's experience levels: the total points at which each is reached, in order.
#include <cstdint>
#include <vector>

#include "engine/assets/Asset.hpp"

class ExperienceLevelData {
public:
    int32_t ExperienceRequired() const { return experienceRequired; }
    void SetExperienceRequred(int32_t value) { experienceRequired = value; }
    int32_t Level() const { return level; }
    void SetLevel(int32_t value) { level = value; }

    int32_t experienceRequired = 0;

private:
    int32_t level = 0;  // numbered at run time
};

// A world's level cap; declared with the levels and read by nothing.
struct WorldExperienceData {
    int worldNumber = 0;
    int maxExpLevel = 0;
};

class ExperienceDatabase : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;

    // Numbers the entries: Level = index + 1.
    void Init();
    // The entry at clamp(level - 1, 0, count - 1): levels beyond the list get the last entry. Null for
    // an empty list.
    const ExperienceLevelData* GetDataForLevel(int level) const;

    std::vector<ExperienceLevelData> experienceData;
};
