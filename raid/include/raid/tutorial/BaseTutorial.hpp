#pragma once
// Base of a tutorial that lives on a scene object: it is in the tutorial registry while enabled.
#include "engine/core/Component.hpp"
#include "raid/tutorial/ITutorial.hpp"

class BaseTutorial : public engine::Component, public ITutorial {
public:
    void OnEnable() override;
    void OnDisable() override;

    ::TutorialID TutorialID() const override { return tutorialId; }
    bool IsInitialised() const override { return isInitialised; }

    ::TutorialID tutorialId = ::TutorialID::None;  // editor

protected:
    bool isInitialised = false;
};
