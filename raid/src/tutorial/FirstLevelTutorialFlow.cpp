/*
 * Leads the player through the first level: an arrow and a label to an enemy, then an arrow to the
 * exit, then the finish is saved. Init comes first, then OnLevelLoaded and OnLevelStarted, as each
 * uses what the earlier ones stored. OnEnemyDied switches from the enemy to the exit and opens it
 * when the room is clear, and OnPlayerExited ends the flow. The two listener handles are shared by
 * these steps; zero means not subscribed.
 */
#include "raid/tutorial/FirstLevelTutorialFlow.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "framework/save/SaveController.hpp"
#include "framework/ui/UIController.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/level/ActiveRoom.hpp"
#include "raid/level/ExitPointBehaviour.hpp"
#include "raid/level/LevelController.hpp"
#include "raid/tutorial/DistanceToggle.hpp"
#include "raid/tutorial/IPauseButtonPage.hpp"
#include "raid/tutorial/NavigationArrowController.hpp"
#include "raid/tutorial/TutorialController.hpp"

// The listeners capture this object, so they must not outlive it.
FirstLevelTutorialFlow::~FirstLevelTutorialFlow() { Unsubscribe(); }

void FirstLevelTutorialFlow::Init(TutorialID id) {
    saveData = Corvane::SaveController::GetSaveObject<TutorialBaseSave>(TutorialBaseSave::SaveName(id));
    gameUI = Corvane::UIController::_UIGame();
}

void FirstLevelTutorialFlow::OnLevelLoaded() {
    const std::vector<ExitPointBehaviour*> exits = ActiveRoom::ExitPoints();
    // Only the first exit is pointed to. Without exits the position stays empty and the second
    // arrow is left out.
    finishPointTransform = exits.empty() ? nullptr : exits.front()->transform();
    if (isInitialised) StartTutorial();
}

void FirstLevelTutorialFlow::StartTutorial() {
    if (!saveData || IsFinished()) return;
    saveData->isActive = true;
    Corvane::SaveController::MarkAsSaveIsRequired();
    characterBehaviour = CharacterBehaviour::GetBehaviour();
    if (CharacterBehaviour* player = characterBehaviour.get()) DistanceToggle::Init(player->transform());
}

void FirstLevelTutorialFlow::OnLevelStarted() {
    if (!saveData || IsFinished()) return;
    // Starting the level again must not leave the old listeners beside the new ones.
    Unsubscribe();
    leadingToExit = false;
    LevelController::EnableManualExitActivation();
    const std::vector<BaseEnemyBehavior*> enemies = ActiveRoom::Enemies();
    enemyBehavior = enemies.empty() ? nullptr : enemies.front();
    BaseEnemyBehavior* enemy = enemyBehavior.get();
    // The remembered enemy is null as well, so the null passed on matches it in OnEnemyDied and
    // the exit phase begins at once.
    if (!enemy) {
        // Nothing to lead to: the exit must not stay shut.
        OnEnemyDied(nullptr);
        return;
    }
    PointTo(enemy->transform()->position());
    // The arrow was given only the enemy's position at the start; fixing it to the transform lets
    // it follow an enemy that moves.
    if (arrowCase) arrowCase->FixArrowToTarget(enemy->transform());
    tutorialLabelBehaviour = TutorialController::CreateTutorialLabel(LABEL_TEXT, enemy->transform(), labelOffset);
    SetPauseButtonShown(false);
    diedListener = BaseEnemyBehavior::OnDiedEvent().Add([this](BaseEnemyBehavior* dead) { OnEnemyDied(dead); });
}

// Runs for every death while subscribed. If another enemy dies first, the call is ignored. If the
// tutorial's enemy dies first, the arrow turns to the exit and each later death only checks
// whether the room is clear.
void FirstLevelTutorialFlow::OnEnemyDied(BaseEnemyBehavior* enemy) {
    if (!leadingToExit) {
        if (enemy != enemyBehavior.get()) return;
        leadingToExit = true;
        HideArrowAndLabel();
        if (engine::Transform* finish = finishPointTransform.get()) PointTo(finish->position());
        // Heard before the exit opens: a room without exit points sends the player on at once.
        if (!exitListener) exitListener = LevelController::OnPlayerExitLevelEvent().Add([this] { OnPlayerExited(); });
    }
    // The exit opens only once the room is clear; with the tutorial's enemy dead first, the room's last
    // death opens it (the level's own opening is switched off while the tutorial runs).
    if (!ActiveRoom::AreAllEnemiesDead()) {
        // Already set when a death led here; it is missing when OnLevelStarted made the call
        // without an enemy to follow.
        if (!diedListener)
            diedListener = BaseEnemyBehavior::OnDiedEvent().Add([this](BaseEnemyBehavior* dead) { OnEnemyDied(dead); });
        return;
    }
    if (diedListener) BaseEnemyBehavior::OnDiedEvent().Remove(diedListener);
    // Zeroed so that Unsubscribe doesn't remove the same listener again.
    diedListener = 0;
    LevelController::ActivateExit();
}

void FirstLevelTutorialFlow::OnPlayerExited() {
    Unsubscribe();
    if (arrowCase) arrowCase->DisableArrow();
    FinishTutorial();
}

void FirstLevelTutorialFlow::FinishTutorial() {
    if (saveData) {
        saveData->isFinished = true;
        Corvane::SaveController::MarkAsSaveIsRequired();
    }
    // Keeps a later OnLevelLoaded from starting the tutorial again.
    isInitialised = false;
    SetPauseButtonShown(true);
}

// Only the listeners go when the level does; Unload hides the arrow and label as well.
void FirstLevelTutorialFlow::OnLevelUnloaded() { Unsubscribe(); }

void FirstLevelTutorialFlow::Unload() {
    Unsubscribe();
    HideArrowAndLabel();
}

void FirstLevelTutorialFlow::PointTo(engine::Vector3 target) {
    CharacterBehaviour* player = characterBehaviour.get();
    // Without a player there is no arrow, so users of arrowCase must test it first.
    arrowCase = player ? NavigationArrowController::RegisterLineArrow(player->transform(), target) : nullptr;
}

void FirstLevelTutorialFlow::HideArrowAndLabel() {
    if (arrowCase) arrowCase->DisableArrow();
    if (TutorialLabelBehaviour* label = tutorialLabelBehaviour.get()) label->Disable();
}

void FirstLevelTutorialFlow::SetPauseButtonShown(bool shown) {
    // The game page need not offer a pause button; then the call does nothing.
    auto* page = dynamic_cast<IPauseButtonPage*>(gameUI.get());
    if (engine::ui::Button* pause = page ? page->PauseButton() : nullptr) pause->gameObject()->SetActive(shown);
}

void FirstLevelTutorialFlow::Unsubscribe() {
    if (diedListener) BaseEnemyBehavior::OnDiedEvent().Remove(diedListener);
    if (exitListener) LevelController::OnPlayerExitLevelEvent().Remove(exitListener);
    // Zeroing the handles makes repeated calls harmless, as several steps and the destructor all
    // come through here.
    diedListener = exitListener = 0;
}
