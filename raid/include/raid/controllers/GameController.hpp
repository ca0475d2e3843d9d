#pragma once
// The raid scene's boot object: when created it brings the scene up in a fixed order (pages, particles,
// floating texts, the level object, the services, the player, the camera rig, the HUD, the level), and
// when destroyed it unloads the level. It runs before ordinary components; the scene's inventory owner
// wakes before it.
#include <typeindex>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "framework/ui/UIPage.hpp"

namespace Corvane {
class UIController;
class ParticlesController;
class FloatingTextController;
}  // namespace Corvane
namespace CameraRig {
class CameraController;
}
class ExperienceController;
class WeaponsController;
class CharactersController;
class BalanceController;
class EnemyController;
class TutorialController;

class GameController : public engine::Component {
public:
    static constexpr int ExecutionOrder = -10;

    void Awake() override;
    void OnDestroy() override;

    // The template room flow's ends (none of them is reached inside a raid map).
    static void LevelComplete();
    static void OnLevelCompleteClosed();
    static void OnLevelExit();
    static void OnLevelFailded();
    static void OnFailedPageOpened(Corvane::UIPage* page, std::type_index type);
    static void OnReplayLevel();
    static void OnRevive();
    // No clip: nothing; otherwise the active music source takes the clip and plays.
    static void PlayCustomMusic(const engine::AudioClipPtr& clip);

    static bool IsGameActive();
    static void SetGameActive(bool value);

    static Corvane::ParticlesController* ParticlesController();
    static Corvane::FloatingTextController* FloatingTextController();
    static ::ExperienceController* ExperienceController();
    static ::WeaponsController* WeaponsController();
    static ::CharactersController* CharactersController();
    static ::BalanceController* BalanceController();
    static ::EnemyController* EnemyController();

    // Editor fields.
    engine::Ref<Corvane::UIController> uiController;
    engine::Ref<CameraRig::CameraController> cameraController;
    // The map's own ground and walls, built into the navigation mesh with the level's rooms.
    engine::Ref<engine::GameObject> mapRoot;
};
