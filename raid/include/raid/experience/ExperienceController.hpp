#pragma once
// The template's experience service (a component of the raid boot object and the menu; state static).
// Points won in a level are held back as collected points; the main menu page applies them, which may
// raise the level by one. In a raid it is only initialised: points are gained when the template room
// flow completes a level. The characters read the level to unlock themselves.
//
// Every change marks the save container as changed, so the points survive a run that ends without
// another save. Without a database (or with an empty one) every requirement reads 0.
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "raid/experience/ExperienceDatabase.hpp"
#include "raid/experience/ExperienceSave.hpp"

class ExperienceController : public engine::Component {
public:
    void OnDestroy() override;

    // Keeps the database, takes the save object "Experience" and numbers the levels.
    void Init(ExperienceDatabase* database);

    // Collected points grow; a "Stars" floating text shows "+amount" over the player.
    static void GainExperience(int amount);
    // Collected points join the experience points; reaching the next level's requirement raises the
    // level by one (LevelIncreased); then ExperienceGained with the points applied. Nothing without
    // collected points.
    static void ApplyExperience();
    static int GetXpPointsRequiredForLevel(int level);
    // Development command: the level and exactly its requirement.
    static void SetLevelDev(int level);

    static int CurrentLevel();  // 1 without a save object
    static void SetCurrentLevel(int value);
    static int ExperiencePoints();
    static void SetExperiencePoints(int value);
    static int CollectedExperiencePoints();
    static void SetCollectedExperiencePoints(int value);
    // The entries for the current level and the one after it; null without entries.
    static const ExperienceLevelData* CurrentLevelData();
    static const ExperienceLevelData* NextLevelData();
    // Progress from the current level's requirement to the next one's, 0..1; 0 when they are equal.
    static float CurrentFillAmount();

    static ExperienceDatabase* Database();
    static ExperienceSave* Save();
    static int32_t FloatingTextHash();

    static engine::Event<int>& ExperienceGained();
    static engine::Event<>& LevelIncreased();
};
