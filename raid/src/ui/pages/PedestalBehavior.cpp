/*
 * Dresses the displayed character in the selected character's stage graphics and upgrade stats,
 * then hands it the current weapon. The choices come from the characters and weapons controllers,
 * so those go first; a missing stage, upgrade or weapon skips just its own step.
 */
#include "raid/ui/pages/PedestalBehavior.hpp"

#include "engine/core/Templates.hpp"
#include "raid/characters/CharactersController.hpp"
#include "raid/weapons/WeaponsController.hpp"

void PedestalBehavior::Init() {
    CharacterBehaviour* figure = characterBehaviour.get();
    if (!figure) return;
    if (const CharacterData* character = CharactersController::SelectedCharacter()) {
        if (const CharacterStageData* stage = character->GetCurrentStage())
            figure->SetGraphics(engine::Templates::Find(stage->prefab), false, false);
        if (const CharacterUpgrade* upgrade = character->GetCurrentUpgrade()) figure->SetStats(upgrade->stats);
    }
    CharacterBehaviour::DisableNavmeshAgent();
    if (WeaponData* weapon = WeaponsController::GetCurrentWeapon())
        figure->SetGun(weapon, weapon->GetCurrentUpgrade(), false, false, false);
}
