#pragma once
// One tutorial of the template, known to the tutorial registry by its id.
#include <string>

enum class TutorialID : int { None = 0, FirstLevel = 1, CharacterUpgrade = 2, WeaponUpgrade = 3 };

// "None", "FirstLevel", ...; the number for a value outside the enumeration.
std::string ToString(TutorialID id);

class ITutorial {
public:
    virtual ~ITutorial() = default;
    virtual ::TutorialID TutorialID() const = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsFinished() const = 0;
    virtual bool IsInitialised() const = 0;
    virtual int Progress() const = 0;
    virtual void Init() = 0;
    virtual void StartTutorial() = 0;
    virtual void FinishTutorial() = 0;
    virtual void Unload() = 0;
};
