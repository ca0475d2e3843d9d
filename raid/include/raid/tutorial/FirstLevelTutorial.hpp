#pragma once
// The first-level tutorial as a plain object (its label 20 units over the enemy): the same steps as the
// level behaviour, driven by whoever owns it. Nothing in the game makes one.
#include "raid/tutorial/FirstLevelTutorialFlow.hpp"
#include "raid/tutorial/ITutorial.hpp"

class FirstLevelTutorial : public ITutorial {
public:
    void OnLevelLoaded() { flow.OnLevelLoaded(); }
    void OnLevelStarted() { flow.OnLevelStarted(); }

    ::TutorialID TutorialID() const override { return ::TutorialID::FirstLevel; }
    bool IsActive() const override { return flow.IsActive(); }
    bool IsFinished() const override { return flow.IsFinished(); }
    bool IsInitialised() const override { return flow.isInitialised; }
    int Progress() const override { return flow.Progress(); }
    void Init() override {
        flow.Init(::TutorialID::FirstLevel);
        flow.isInitialised = true;
    }
    void StartTutorial() override { flow.StartTutorial(); }
    void FinishTutorial() override {
        flow.FinishTutorial();
        isCompleted = true;
    }
    void Unload() override { flow.Unload(); }

    bool IsCompleted() const { return isCompleted; }

private:
    FirstLevelTutorialFlow flow{engine::Vector3(0.0f, 20.0f, 0.0f)};
    bool isCompleted = false;
};
