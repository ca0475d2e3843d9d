/*
 * Registers a tutorial with TutorialController when it is enabled and removes it when it is
 * disabled.
 */
#include "raid/tutorial/BaseTutorial.hpp"

#include "raid/tutorial/TutorialController.hpp"

void BaseTutorial::OnEnable() { TutorialController::RegisterTutorial(this); }
void BaseTutorial::OnDisable() { TutorialController::RemoveTutorial(this); }
