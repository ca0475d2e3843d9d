#pragma once
// The template's experience service (a component of the raid boot object; state static). In a raid it
// is only initialised: points are gained when the template room flow completes a level.
//
// Face for the raid boot: Init with the database and the save object, and the current level. The
// template owner fills in GainExperience, ApplyExperience, the events and the level data queries.
#include <memory>

#include "engine/core/Component.hpp"
#include "raid/experience/ExperienceDatabase.hpp"
#include "raid/experience/ExperienceSave.hpp"

class ExperienceController : public engine::Component {
public:
    void OnDestroy() override;

    // Keeps the database, takes the save object "Experience" and numbers the levels.
    void Init(ExperienceDatabase* database);

    static ExperienceDatabase* Database();
    static ExperienceSave* Save();
    static int CurrentLevel();  // 1 without a save object
};
