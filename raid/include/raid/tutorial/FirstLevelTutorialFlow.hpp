#pragma once
// The steps of the first-level tutorial, shared by its level-behaviour and plain-object forms: a label
// and a ground arrow lead the player to the room's first enemy; its death turns the arrow to the exit,
// which opens once the room is clear; reaching the exit finishes the tutorial for good (its save object remembers).
//
// Each subscription is dropped before it is made again and when the level unloads, so a replayed level
// never hears an old level's deaths. Without the tutorial registry (no labels, no arrows) the steps run
// all the same; a room without enemies opens its exit at once.
#include <memory>

#include "engine/core/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Object.hpp"
#include "raid/tutorial/ITutorial.hpp"
#include "raid/tutorial/LineNavigationArrowCase.hpp"
#include "raid/tutorial/TutorialBaseSave.hpp"
#include "raid/tutorial/TutorialLabelBehaviour.hpp"

class BaseEnemyBehavior;
class CharacterBehaviour;
namespace Corvane {
class UIPage;
}

class FirstLevelTutorialFlow {
public:
    static constexpr const char* LABEL_TEXT = "KILL THE ENEMY";

    explicit FirstLevelTutorialFlow(engine::Vector3 labelOffset) : labelOffset(labelOffset) {}
    ~FirstLevelTutorialFlow();
    FirstLevelTutorialFlow(const FirstLevelTutorialFlow&) = delete;
    FirstLevelTutorialFlow& operator=(const FirstLevelTutorialFlow&) = delete;

    // Takes the save object of `id` and the HUD page.
    void Init(TutorialID id);
    // The room's first exit point becomes the finish point.
    void OnLevelLoaded();
    // Nothing once finished; else active in the save, with the player to lead.
    void StartTutorial();
    // Unless finished: the exit waits, the label and arrow point at the first enemy, the pause button hides.
    void OnLevelStarted();
    void OnLevelUnloaded();
    // Finished in the save, the pause button back.
    void FinishTutorial();
    void Unload();

    bool IsActive() const { return saveData && saveData->isActive; }
    bool IsFinished() const { return saveData && saveData->isFinished; }
    int Progress() const { return saveData ? saveData->progress : 0; }
    bool isInitialised = false;

    const LineNavigationArrowCase* ArrowCase() const { return arrowCase.get(); }
    TutorialLabelBehaviour* Label() const { return tutorialLabelBehaviour.get(); }
    BaseEnemyBehavior* Enemy() const { return enemyBehavior.get(); }

private:
    void OnEnemyDied(BaseEnemyBehavior* enemy);
    void OnPlayerExited();
    void PointTo(engine::Vector3 target);
    void HideArrowAndLabel();
    void SetPauseButtonShown(bool shown);
    void Unsubscribe();

    engine::Vector3 labelOffset;
    engine::Ref<engine::Transform> finishPointTransform;
    engine::Ref<TutorialLabelBehaviour> tutorialLabelBehaviour;
    std::shared_ptr<TutorialBaseSave> saveData;
    std::shared_ptr<LineNavigationArrowCase> arrowCase;
    engine::Ref<CharacterBehaviour> characterBehaviour;
    engine::Ref<BaseEnemyBehavior> enemyBehavior;
    engine::Ref<Corvane::UIPage> gameUI;
    bool leadingToExit = false;  // the first enemy is dead: the arrow points at the exit
    engine::ListenerId diedListener = 0, exitListener = 0;
};
