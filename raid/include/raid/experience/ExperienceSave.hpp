/*
 * Keeps the level and both point counts as plain integers that convert directly to and from JSON.
 */
#pragma once
// Save object "Experience".
#include <cstdint>

#include <nlohmann/json.hpp>

#include "framework/save/ISaveObject.hpp"

class ExperienceSave final : public Corvane::ISaveObject {
public:
    void Flush() override {}
    int32_t CurrentLevel = 1;
    int32_t CurrentExperiencePoints = 0;
    int32_t CollectedExperiencePoints = 0;
    // A key absent from the JSON takes its default, so an empty object loads as level 1 with 0
    // points.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(ExperienceSave, CurrentLevel, CurrentExperiencePoints,
                                                CollectedExperiencePoints)
};
