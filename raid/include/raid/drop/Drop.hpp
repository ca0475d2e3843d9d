#pragma once
// The drop service (static): the pick-ups alive in the room, collected or destroyed when the room ends.
//
// Face for the level and the game settings: Init/Unload, the room's life and the active pick-ups. The
// drops owner fills in the providers, animations and the spawning and throwing of drops.
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"

class BaseDropBehavior;

// The drop service's settings asset.
class DropableItemSettings : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override {}
};

class Drop {
public:
    static void Init(DropableItemSettings* settings);
    static void Unload();

    static void OnRoomLoaded();
    // Every active pick-up unloaded and destroyed.
    static void DestroyActiveObjects();
    // Every active pick-up not yet picked is picked where it lies.
    static void AutoCollect();
    static void AddObject(BaseDropBehavior* drop);
    static void RemoveObject(BaseDropBehavior* drop);
    // The active pick-ups still alive.
    static std::vector<BaseDropBehavior*> ActiveObjects();
    static DropableItemSettings* Settings();
};
