/*
 * Starts the menu scene and gives access to its services. Awake collects the controllers on this
 * object into one shared State, initialises them from the game settings and opens the first page;
 * the getters read that State and return null for a controller that wasn't found. LoadLevel leads
 * out of the menu: it stores the chosen level in the save and changes scene behind an overlay.
 */
#include "raid/ui/pages/MainMenuController.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "framework/loading/GameLoading.hpp"
#include "framework/particles/ParticlesController.hpp"
#include "framework/save/SaveController.hpp"
#include "framework/ui/Overlay.hpp"
#include "raid/balance/BalanceController.hpp"
#include "raid/characters/CharactersController.hpp"
#include "raid/controllers/GameSettings.hpp"
#include "raid/experience/ExperienceController.hpp"
#include "raid/level/LevelController.hpp"
#include "raid/level/LevelSave.hpp"
#include "raid/ui/pages/UICharacterSuggestion.hpp"
#include "raid/ui/pages/UIMainMenu.hpp"
#include "raid/weapons/WeaponsController.hpp"
#include "ServiceState.hpp"

namespace {

// Backs the getters at the end of the file; owner records which controller filled it, so a
// departing one can tell whether the contents are still its own.
struct State {
    engine::Ref<MainMenuController> owner;
    engine::Ref<WeaponsController> weapons;
    engine::Ref<CharactersController> characters;
    engine::Ref<BalanceController> balance;
    engine::Ref<ExperienceController> experience;
    engine::Ref<Corvane::ParticlesController> particles;
};

State& S() { return ServiceState<State>(); }

}  // namespace

void MainMenuController::Awake() {
    State& s = S();
    s.owner = this;
    s.weapons = GetComponent<WeaponsController>();
    s.characters = GetComponent<CharactersController>();
    s.balance = GetComponent<BalanceController>();
    s.experience = GetComponent<ExperienceController>();
    s.particles = GetComponent<Corvane::ParticlesController>();

    Corvane::UIController* ui = uiController.get();
    if (ui) ui->Init();
    const GameSettings* settings = GameSettings::GetSettings();
    // The error doesn't stop the startup: the controllers are still initialised, but with null
    // databases.
    if (!settings) engine::Log::Error("[Main Menu] No game settings: the template services stay empty");
    if (WeaponsController* w = s.weapons.get()) w->Init(settings ? settings->WeaponDatabase() : nullptr);
    if (ExperienceController* e = s.experience.get()) e->Init(settings ? settings->ExperienceDatabase() : nullptr);
    if (CharactersController* c = s.characters.get()) c->Init(settings ? settings->CharactersDatabase() : nullptr);
    if (BalanceController* b = s.balance.get()) b->Init(settings ? settings->BalanceDatabase() : nullptr);
    if (Corvane::ParticlesController* p = s.particles.get()) p->Init();
    // The pedestal asks the characters and weapons controllers for the current selection, so it
    // comes after their Init calls.
    if (PedestalBehavior* pedestal = pedestalBehavior.get()) pedestal->Init();
    if (ui) ui->InitPages();

    // The suggestion needs both an existing page and a request from LevelController; otherwise the
    // main menu opens.
    if (Corvane::UIController::GetPage<UICharacterSuggestion>() && LevelController::NeedCharacterSugession())
        Corvane::UIController::ShowPage<UICharacterSuggestion>();
    else
        Corvane::UIController::ShowPage<UIMainMenu>();
}

void MainMenuController::Start() { Corvane::GameLoading::MarkAsReadyToHide(); }

void MainMenuController::OnDestroy() {
    // If another controller's Awake has already taken over as owner, the State belongs to that one
    // and must survive this teardown.
    if (S().owner.get() == this) S() = State{};
}

void MainMenuController::LoadLevel(int worldIndex, int levelIndex) {
    // The position is written before the scene change, so the save object already holds it when
    // the next scene loads. Without a save object the scene still loads.
    if (auto save = Corvane::SaveController::GetSaveObject<LevelSave>(LevelSave::kSaveName)) {
        save->WorldIndex = worldIndex;
        save->LevelIndex = levelIndex;
    }
    Corvane::Overlay::Show(0.3f, [] {
        engine::SceneManager::LoadScene("Game");
        Corvane::Overlay::Hide(0.3f);
    });
}

WeaponsController* MainMenuController::Weapons() { return S().weapons.get(); }
CharactersController* MainMenuController::Characters() { return S().characters.get(); }
BalanceController* MainMenuController::Balance() { return S().balance.get(); }
ExperienceController* MainMenuController::Experience() { return S().experience.get(); }
Corvane::ParticlesController* MainMenuController::Particles() { return S().particles.get(); }
