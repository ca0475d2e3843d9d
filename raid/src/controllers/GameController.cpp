/*
 * Runs a raid from scene start to exit. Awake collects the controllers found on its own object
 * into one static record, initialises them in a fixed order, spawns the player, shows the game
 * page and then loads and activates the level. The static methods move the raid on to completion,
 * failure, revival, replay or exit. They share the isGameActive flag, which LevelComplete and
 * OnLevelFailded require and then clear, so one raid cannot end twice in a row.
 */
#include "raid/controllers/GameController.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/SceneManager.hpp"
#include "framework/audio/MusicSource.hpp"
#include "framework/core/CoreExtensions.hpp"
#include "framework/floatingtext/FloatingTextController.hpp"
#include "framework/particles/ParticlesController.hpp"
#include "framework/save/SaveController.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/ui/Overlay.hpp"
#include "framework/ui/UIController.hpp"
#include "raid/balance/BalanceController.hpp"
#include "raid/camerarig/CameraController.hpp"
#include "raid/characters/CharactersController.hpp"
#include "raid/controllers/GameSettings.hpp"
#include "raid/enemy/EnemyController.hpp"
#include "raid/experience/ExperienceController.hpp"
#include "raid/level/ActiveRoom.hpp"
#include "raid/level/LevelController.hpp"
#include "raid/navigation/NavMeshController.hpp"
#include "raid/ui/game/UIGame.hpp"
#include "raid/ui/pages/UIComplete.hpp"
#include "raid/weapons/WeaponsController.hpp"
#include "ServiceState.hpp"

namespace {

struct State {
    // The instance that filled this record; OnDestroy compares itself with it before clearing
    // anything.
    engine::Ref<GameController> owner;
    engine::Ref<Corvane::ParticlesController> particlesController;
    engine::Ref<Corvane::FloatingTextController> floatingTextController;
    engine::Ref<::ExperienceController> experienceController;
    engine::Ref<::WeaponsController> weaponsController;
    engine::Ref<::CharactersController> charactersController;
    engine::Ref<::BalanceController> balanceController;
    engine::Ref<::EnemyController> enemyController;
    bool isGameActive = false;
};

State& S() { return ServiceState<State>(); }

template <class T>
void Fetch(engine::GameObject* object, engine::Ref<T>& out) {
    // CacheComponent works on a raw pointer, so the result passes through a local before the Ref
    // takes it. Awake checks each result for null before use.
    T* component = nullptr;
    Corvane::CoreExtensions::CacheComponent(object, component);
    out = component;
}

}  // namespace

void GameController::Awake() {
    State& s = S();
    // Drops whatever an earlier scene left behind, including the active flag, which stays false
    // until the level is activated.
    s = State{};
    s.owner = this;
    engine::Application::SetTargetFrameRate(60);

    engine::GameObject* object = gameObject();
    Fetch(object, s.particlesController);
    Fetch(object, s.floatingTextController);
    Fetch(object, s.experienceController);
    Fetch(object, s.weaponsController);
    Fetch(object, s.charactersController);
    Fetch(object, s.balanceController);
    Fetch(object, s.enemyController);

    if (Corvane::UIController* ui = uiController.get()) ui->Init();
    if (auto* particles = s.particlesController.get()) particles->Init();
    if (auto* texts = s.floatingTextController.get()) texts->Init();

    LevelController::CreateLevelObject();
    NavMeshController::AddBuildSource(mapRoot.get());

    GameSettings* settings = GameSettings::GetSettings();
    // Missing settings are logged but do not stop the start: the controllers below then receive
    // null databases.
    if (!settings) engine::Log::Error("[Game Controller] The game settings are not initialised");
    if (auto* experience = s.experienceController.get())
        experience->Init(settings ? settings->ExperienceDatabase() : nullptr);
    if (auto* characters = s.charactersController.get())
        characters->Init(settings ? settings->CharactersDatabase() : nullptr);
    if (auto* weapons = s.weaponsController.get()) weapons->Init(settings ? settings->WeaponDatabase() : nullptr);
    if (auto* balance = s.balanceController.get()) balance->Init(settings ? settings->BalanceDatabase() : nullptr);
    if (auto* enemies = s.enemyController.get()) {
        // A database already set on the enemy controller wins over the one in the settings.
        if (!enemies->database && settings) enemies->database = settings->EnemiesDatabase();
        enemies->Init();
    }

    // Placed after the character and weapon controllers have their databases, and before the
    // camera rig and the pages are initialised.
    LevelController::SpawnPlayer();

    if (CameraRig::CameraController* rig = cameraController.get()) rig->Initialise();
    // Second step of the UI start. The pages wait until the controllers are initialised and the
    // player is spawned, and must be ready before ShowPage.
    if (Corvane::UIController* ui = uiController.get()) ui->InitPages();
    Corvane::UIController::ShowPage<UIGame>();

    UIComplete::Continued().Add(this, [] { OnLevelCompleteClosed(); });

    LevelController::LoadCurrentLevel();
    // The flag is set by the activation callback, so a completion or failure reported before that
    // is ignored.
    LevelController::ActivateLevel([] { S().isGameActive = true; });
}

void GameController::OnDestroy() {
    // When scenes change, a new controller may wake before the old one is destroyed. The old one
    // must then leave the new one's level, tweens and state alone.
    if (S().owner.get() != this) return;
    LevelController::Unload();
    Corvane::Tween::RemoveAll();
    S() = State{};
}

void GameController::LevelComplete() {
    State& s = S();
    if (!s.isGameActive) return;
    // The rewards are read while the level is still loaded, since UnloadLevel follows below.
    // Without level data they fall back to zero and an empty card list.
    LevelData* level = LevelController::CurrentLevelData();
    const int experience = level ? level->XPAmount() : 0;
    // The raid maps' pages hold no level-complete page (their room flow never completes a level).
    UIComplete* page = Corvane::UIController::GetPage<UIComplete>();
    if (page)
        page->SetData(ActiveRoom::CurrentWorldIndex() + 1, ActiveRoom::CurrentLevelIndex() + 1,
                      level ? level->GetCoinsReward() : 0, experience,
                      level ? level->GetCardsReward() : std::vector<WeaponData*>{});
    Corvane::UIController::HidePage<UIGame>();
    if (page) Corvane::UIController::ShowPage<UIComplete>();
    // Granted whether or not there is a page to show it.
    ExperienceController::GainExperience(experience);
    LevelController::UnloadLevel();
    s.isGameActive = false;
}

void GameController::OnLevelCompleteClosed() {
    Corvane::Overlay::Show(0.3f, [] {
        // Saved before the menu scene loads, so the experience gained in LevelComplete is already
        // part of the save.
        Corvane::SaveController::Save(true);
        engine::SceneManager::LoadScene("Menu");
        Corvane::Overlay::Hide(0.3f);
    });
}

void GameController::OnLevelExit() {
    // Cleared first, so a completion or failure reported while leaving has no effect.
    S().isGameActive = false;
    LevelController::DisableCharacterSuggestion();
    engine::SceneManager::LoadScene("Menu");
}

void GameController::OnLevelFailded() {
    State& s = S();
    if (!s.isGameActive) return;
    Corvane::UIController::HidePage<UIGame>();
    LevelController::OnLevelFailed();
    // A second failure now does nothing until OnRevive or OnReplayLevel sets the flag again.
    s.isGameActive = false;
}

void GameController::OnFailedPageOpened(Corvane::UIPage*, std::type_index) {}

void GameController::OnReplayLevel() {
    S().isGameActive = true;
    // Unlike OnRevive, which carries on in the same level, a replay unloads the level and loads
    // the whole scene again.
    Corvane::Overlay::Show(0.3f, [] {
        LevelController::UnloadLevel();
        engine::SceneManager::LoadScene("Game");
        Corvane::Overlay::Hide(0.3f);
    });
}

void GameController::OnRevive() {
    S().isGameActive = true;
    LevelController::ReviveCharacter();
    Corvane::UIController::ShowPage<UIGame>();
}

void GameController::PlayCustomMusic(const engine::AudioClipPtr& clip) {
    // Without a clip the current music plays on.
    if (!clip) return;
    Corvane::MusicSource* music = Corvane::MusicSource::ActiveMusicSource();
    if (!music || !music->audioSource()) return;
    // The clip is set before Activate, so the source is activated with the new music.
    music->audioSource()->clip = clip;
    music->Activate();
}

bool GameController::IsGameActive() { return S().isGameActive; }
void GameController::SetGameActive(bool value) { S().isGameActive = value; }
// This getter and those below return null before Awake, after the owner is destroyed, or when the
// object lacks the component, so callers have to check.
Corvane::ParticlesController* GameController::ParticlesController() { return S().particlesController.get(); }
Corvane::FloatingTextController* GameController::FloatingTextController() {
    return S().floatingTextController.get();
}
::ExperienceController* GameController::ExperienceController() { return S().experienceController.get(); }
::WeaponsController* GameController::WeaponsController() { return S().weaponsController.get(); }
::CharactersController* GameController::CharactersController() { return S().charactersController.get(); }
::BalanceController* GameController::BalanceController() { return S().balanceController.get(); }
::EnemyController* GameController::EnemyController() { return S().enemyController.get(); }
