/*
 * Lets a level behaviour act as a tutorial by passing level events to a flow chosen by the id read
 * from its asset.
 */
#include "raid/tutorial/TutorialLevelSpecialBehaviour.hpp"

#include "engine/assets/AssetReader.hpp"
#include "raid/tutorial/TutorialController.hpp"

void TutorialLevelSpecialBehaviour::Read(engine::AssetReader& reader) {
    reader.Enum("tutorialId", tutorialId,
                {{"None", ::TutorialID::None},
                 {"FirstLevel", ::TutorialID::FirstLevel},
                 {"CharacterUpgrade", ::TutorialID::CharacterUpgrade},
                 {"WeaponUpgrade", ::TutorialID::WeaponUpgrade}});
}

void TutorialLevelSpecialBehaviour::OnLevelInitialised() {
    // Cleared so that ActivateTutorial, which skips Init on an initialised tutorial, runs it again
    // for this level.
    flow.isInitialised = false;
    TutorialController::ActivateTutorial(this);
}

void TutorialLevelSpecialBehaviour::OnLevelLoaded() { flow.OnLevelLoaded(); }

void TutorialLevelSpecialBehaviour::Init() {
    flow.isInitialised = true;
    flow.Init(tutorialId);
}
