#pragma once
// The template menu scene's controller: starts the template services from the settings asset, the
// pages and the pedestal, then shows the character suggestion when a level asked for it, else the main
// menu. Its LoadLevel goes to the scene "Game" behind the overlay; nothing in the game calls it.
#include "engine/core/Component.hpp"
#include "framework/ui/UIController.hpp"
#include "raid/ui/pages/PedestalBehavior.hpp"

class WeaponsController;
class CharactersController;
class BalanceController;
class ExperienceController;
namespace Corvane {
class ParticlesController;
}

class MainMenuController : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Writes both into the "level" save object, then the overlay and the scene "Game".
    static void LoadLevel(int worldIndex, int levelIndex);

    static WeaponsController* Weapons();
    static CharactersController* Characters();
    static BalanceController* Balance();
    static ExperienceController* Experience();
    static Corvane::ParticlesController* Particles();

    // Editor fields.
    engine::Ref<Corvane::UIController> uiController;
    engine::Ref<PedestalBehavior> pedestalBehavior;
};
