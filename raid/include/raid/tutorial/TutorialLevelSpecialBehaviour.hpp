#pragma once
// The first-level tutorial as a level special behaviour: a level data asset that carries it runs the
// tutorial's steps through the level's hooks (see FirstLevelTutorialFlow). The label floats 3 units
// over the enemy.
#include "raid/level/LevelSpecialBehaviour.hpp"
#include "raid/tutorial/FirstLevelTutorialFlow.hpp"
#include "raid/tutorial/ITutorial.hpp"

class TutorialLevelSpecialBehaviour : public LevelSpecialBehaviour, public ITutorial {
public:
    void Read(engine::AssetReader& reader) override;

    // Registers nowhere: the registry only initialises it.
    void OnLevelInitialised() override;
    void OnLevelLoaded() override;
    void OnLevelUnloaded() override { flow.OnLevelUnloaded(); }
    void OnLevelStarted() override { flow.OnLevelStarted(); }

    ::TutorialID TutorialID() const override { return tutorialId; }
    bool IsActive() const override { return flow.IsActive(); }
    bool IsFinished() const override { return flow.IsFinished(); }
    bool IsInitialised() const override { return flow.isInitialised; }
    int Progress() const override { return flow.Progress(); }
    void Init() override;
    void StartTutorial() override { flow.StartTutorial(); }
    void FinishTutorial() override { flow.FinishTutorial(); }
    void Unload() override { flow.Unload(); }

    const FirstLevelTutorialFlow& Flow() const { return flow; }

    ::TutorialID tutorialId = ::TutorialID::FirstLevel;  // editor

private:
    FirstLevelTutorialFlow flow{engine::Vector3(0.0f, 3.0f, 0.0f)};
};
