#pragma once
// A special behaviour that follows a level's life (the level tutorial is the one kind).
#include "engine/assets/Asset.hpp"

class LevelSpecialBehaviour : public engine::Asset {
public:
    virtual void OnLevelInitialised() {}
    virtual void OnLevelLoaded() {}
    virtual void OnLevelUnloaded() {}
    virtual void OnLevelStarted() {}
    virtual void OnLevelFailed() {}
    virtual void OnLevelCompleted() {}
    virtual void OnRoomEntered() {}
    virtual void OnRoomLeaved() {}
};
