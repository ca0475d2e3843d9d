#pragma once
// What an enemy asks of the state machine on its object.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void StartMachine() = 0;
    virtual void StopMachine() = 0;
    // The current state as its enumeration value.
    virtual int GetCurentState() const = 0;
    virtual bool IsPlaying() const = 0;
};
