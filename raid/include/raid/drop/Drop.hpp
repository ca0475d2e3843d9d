#pragma once
// The drop service (static): the providers that know which object each kind of drop spawns, the
// flights by falling style, and the pick-ups alive in the room.
//
// Started once per run by the game settings (Init/Unload). The level tells it of the room's life:
// OnRoomLoaded and DestroyActiveObjects forget every pick-up of the room (also coins of a drop still
// being spread out), AutoCollect pays what is left when the player leaves. Enemies hand over their drops
// through BaseEnemyBehavior::OnDropRequestedEvent, which the service listens to from Init on; chests
// call SpawnDropItem themselves. Every list holds weak references: a destroyed pick-up leaves it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.hpp"
#include "raid/drop/DropAnimation.hpp"
#include "raid/drop/DropData.hpp"
#include "raid/drop/DropableItemSettings.hpp"
#include "raid/drop/IDropItem.hpp"

namespace engine {
class GameObject;
}

class BaseDropBehavior;

class Drop {
public:
    using SpawnCallback = std::function<void(BaseDropBehavior*, DropFallingStyle)>;

    // Without settings: logged, nothing set up.
    static void Init(DropableItemSettings* settings);
    static void Unload();
    // Null is refused (logged); the provider's Init runs. The service keeps `item` until Unload.
    static void RegisterDropItem(IDropItem* item);
    // The first provider of that type (the custom ones come first); null without one.
    static IDropItem* GetDropItem(DropableItemType type);
    // The first flight of that style; null without one.
    static const DropAnimation* GetAnimation(DropFallingStyle style);

    // One pick-up of `dropData` at `spawnPosition` (a little scattered), turned by `rotation` (Euler
    // degrees), set up and added to the active ones; null without a provider, a template or a
    // BaseDropBehavior on it.
    static engine::GameObject* DropItem(const DropData& dropData, engine::Vector3 spawnPosition,
                                        engine::Vector3 rotation, DropFallingStyle fallingStyle,
                                        float availableToPickDelay, float autoPickDelay, bool rewarded);
    // Throws the pick-up along the flight of `style` to a point around where it stands.
    static void ThrowItem(BaseDropBehavior* item, DropFallingStyle style);
    // The pick-ups of one reward: coins split in 9 or 10 (fewer for a small amount) spawned 0.01 s
    // apart, `Amount` weapon cards, or one weapon, character or heal. `spawnCallback` gets each one.
    static void SpawnDropItem(const DropData& dropData, engine::Vector3 spawnPosition, engine::Vector3 rotation,
                              bool isRewarded, SpawnCallback spawnCallback);

    static void OnRoomLoaded();
    // Every active pick-up unloaded (its object destroyed); the list emptied.
    static void DestroyActiveObjects();
    // Pays, silently and once, every active auto-pickable pick-up not picked yet (it stays, picked, where
    // it lies) and finishes those already flying to the player.
    static void AutoCollect();
    static void AddObject(BaseDropBehavior* drop);
    static void RemoveObject(BaseDropBehavior* drop);
    // The active pick-ups still alive.
    static std::vector<BaseDropBehavior*> ActiveObjects();
    static DropableItemSettings* Settings();
};
