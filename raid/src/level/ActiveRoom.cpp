/*
 * Creates, tracks and removes the contents of the room in play. The functions share one State,
 * reached through S(); Init replaces it with a blank one and has to come before the setters and
 * spawners, whose work it would erase. Spawners place an object and record a reference, and later
 * calls drop the references whose objects are gone. InitDrop deals rewards to the enemies and
 * chests recorded so far, so it belongs after spawning. Unload removes the contents but keeps the
 * level object, data and indices.
 */
#include "raid/level/ActiveRoom.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "raid/chest/AbstractChestBehavior.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/level/ExitPointBehaviour.hpp"
#include "raid/level/LevelController.hpp"
#include "ServiceState.hpp"

namespace {

// An item taken from its world's pool; giving it back is deactivating it.
struct PooledItem {
    engine::Ref<engine::GameObject> object;
};

struct State {
    engine::Ref<engine::GameObject> levelObject;
    // The room and level data are borrowed: nothing here frees them, so they must live as long as
    // they are set.
    const RoomData* roomData = nullptr;
    LevelData* levelData = nullptr;
    std::vector<PooledItem> activeObjects;
    std::vector<engine::Ref<BaseEnemyBehavior>> enemies;
    std::vector<engine::Ref<AbstractChestBehavior>> chests;
    int currentLevelIndex = 0;
    int currentWorldIndex = 0;
    std::vector<engine::Ref<ExitPointBehaviour>> exitPoints;
    std::vector<engine::Ref<engine::GameObject>> customObjects;
};

State& S() { return ServiceState<State>(); }

// The live entries of a list of weak references, pruning the gone ones.
template <class T>
std::vector<T*> Live(std::vector<engine::Ref<T>>& list) {
    // Pruning keeps the spawn order. The returned vector is a separate snapshot, so a loop over it
    // is not upset when the called code changes the list.
    std::erase_if(list, [](const engine::Ref<T>& r) { return !r; });
    std::vector<T*> out;
    out.reserve(list.size());
    for (const engine::Ref<T>& r : list) out.push_back(r.get());
    return out;
}

// Placed under the level object with the placement's pose and scale, then activated.
void Place(engine::GameObject* go, engine::Vector3 position, engine::Quaternion rotation, engine::Vector3 scale) {
    // The parent comes first because the position and rotation are set in world space afterwards,
    // while the scale is relative to that parent. Activation is last, so the object does not
    // become active at its old pose.
    go->transform()->SetParent(S().levelObject ? S().levelObject->transform() : nullptr);
    go->transform()->SetPositionAndRotation(position, rotation);
    go->transform()->SetLocalScale(scale);
    go->SetActive(true);
}

const engine::ObjectTemplate* FindTemplate(const std::string& name, const char* what) {
    // Only an empty name is reported here; for a name that is not empty the result of the lookup
    // is passed on, and callers test it for null.
    if (name.empty()) {
        engine::Log::Error(std::string("[Level Controller] The ") + what + " has no object template");
        return nullptr;
    }
    return engine::Templates::Find(name);
}

}  // namespace

void ActiveRoom::Init(engine::GameObject* levelObject) {
    // This forgets the old lists without destroying their objects, so a previous room has to be
    // unloaded first.
    S() = State{};
    S().levelObject = levelObject;
}

void ActiveRoom::SetLevelData(LevelData* levelData) { S().levelData = levelData; }

void ActiveRoom::SetLevelData(int worldIndex, int levelIndex) {
    // Records the two numbers only; the LevelData pointer is set by the other overload.
    S().currentWorldIndex = worldIndex;
    S().currentLevelIndex = levelIndex;
}

void ActiveRoom::SetRoomData(const RoomData* roomData) { S().roomData = roomData; }

void ActiveRoom::Unload() {
    State& s = S();
    for (PooledItem& item : s.activeObjects)
        if (engine::GameObject* go = item.object.get()) {
            // Pooled items leave the level object before they are deactivated, so that destroying
            // the level object cannot take them out of their pool.
            go->transform()->SetParent(nullptr);
            go->SetActive(false);
        }
    s.activeObjects.clear();
    for (AbstractChestBehavior* chest : Live(s.chests)) engine::Destroy(chest->gameObject());
    s.chests.clear();
    for (BaseEnemyBehavior* enemy : Live(s.enemies)) {
        // The enemy's own cleanup needs the object, so it precedes the destruction.
        enemy->Unload();
        engine::Destroy(enemy->gameObject());
    }
    s.enemies.clear();
    // Exit points register themselves or are registered from outside, not instantiated here, so
    // they are unloaded but not destroyed.
    for (ExitPointBehaviour* exit : Live(s.exitPoints)) exit->Unload();
    s.exitPoints.clear();
    UnloadCustomObjects();
}

void ActiveRoom::UnloadCustomObjects() {
    for (engine::GameObject* go : Live(S().customObjects)) engine::Destroy(go);
    S().customObjects.clear();
}

// Drops the level object, data, indices and all lists, but destroys nothing; Unload, which needs
// those lists, must run before it.
void ActiveRoom::ClearAll() { S() = State{}; }

void ActiveRoom::SpawnItem(LevelItem* item, const ItemEntityData& entity) {
    // An item without a pool, or a pool that yields no object, is skipped without a message.
    if (!item || !item->Pool()) return;
    engine::GameObject* go = item->Pool()->GetPooledObject();
    if (!go) return;
    Place(go, entity.Position, entity.Rotation, entity.Scale);
    S().activeObjects.push_back(PooledItem{go});
}

void ActiveRoom::RegisterExitPoint(ExitPointBehaviour* exitPoint) {
    if (!exitPoint) return;
    // Recorded before Init, so code that Init runs already finds this point in ExitPoints.
    S().exitPoints.emplace_back(exitPoint);
    exitPoint->Init();
}

void ActiveRoom::SpawnChest(const ChestEntityData& entity, const ChestData* data) {
    if (!data) return;
    const engine::ObjectTemplate* tmpl = FindTemplate(data->prefab, "chest preset");
    if (!tmpl) return;
    engine::GameObject* go = engine::Instantiate(*tmpl, S().levelObject ? S().levelObject->transform() : nullptr);
    Place(go, entity.Position, entity.Rotation, entity.Scale);
    if (auto* chest = go->GetComponent<AbstractChestBehavior>()) S().chests.emplace_back(chest);
}

BaseEnemyBehavior* ActiveRoom::SpawnEnemy(const EnemyData* enemyData, const EnemyEntityData& entity, bool isActive) {
    State& s = S();
    // An enemy requires a level object, whereas chests and custom objects are placed without a
    // parent when there is none.
    if (!enemyData || !s.levelObject) return nullptr;
    const engine::ObjectTemplate* tmpl = FindTemplate(enemyData->prefab, "enemy record");
    if (!tmpl) return nullptr;
    engine::GameObject* go =
        engine::Instantiate(*tmpl, entity.Position, entity.Rotation, s.levelObject->transform());
    auto* enemy = go->GetComponent<BaseEnemyBehavior>();
    if (!enemy) {
        // Without the behaviour the object could not be tracked or given drops, so it is removed
        // again at once.
        engine::Log::Error("[Level Controller] The enemy template '" + tmpl->name + "' has no enemy behaviour");
        engine::Destroy(go);
        return nullptr;
    }
    go->transform()->SetLocalScale(entity.Scale);
    enemy->SetEnemyData(enemyData, entity.IsElite);
    enemy->SetPatrollingPoints(entity.PathPoints);
    // The pose given at instantiation is provisional: the enemy is moved to its start position
    // after its path is set and before Init can run.
    go->transform()->SetPosition(entity.StartPosition());
    // With isActive false the enemy waits in the list, fully configured, until ActivateEnemies
    // calls Init.
    if (isActive) enemy->Init();
    s.enemies.emplace_back(enemy);
    return enemy;
}

void ActiveRoom::ActivateEnemies() {
    for (BaseEnemyBehavior* enemy : Live(S().enemies)) enemy->Init();
}

void ActiveRoom::ClearEnemies() {
    for (BaseEnemyBehavior* enemy : Live(S().enemies)) engine::Destroy(enemy->gameObject());
    S().enemies.clear();
}

void ActiveRoom::SpawnCustomObject(const CustomObjectData& data) {
    const engine::ObjectTemplate* tmpl = FindTemplate(data.PrefabRef, "custom object");
    if (!tmpl) return;
    engine::GameObject* go = engine::Instantiate(*tmpl, S().levelObject ? S().levelObject->transform() : nullptr);
    // The object is already under the level object; Place sets its pose and scale and activates
    // it.
    Place(go, data.Position, data.Rotation, data.Scale);
    S().customObjects.emplace_back(go);
}

void ActiveRoom::InitDrop(const std::vector<DropData>& enemyDrop, const std::vector<DropData>& chestDrop) {
    const std::vector<BaseEnemyBehavior*> enemies = Live(S().enemies);
    // Clearing the earlier drops first lets InitDrop run again for the same room without piling up
    // rewards.
    for (BaseEnemyBehavior* enemy : enemies) enemy->ResetDrop();
    // With no enemies the enemy drops are left out altogether; the chests below still get theirs.
    if (!enemies.empty())
        for (const DropData& drop : enemyDrop) {
            if (drop.IsCoins()) {
                const std::vector<int> shares = LevelController::SplitIntEqually(drop.Amount, int(enemies.size()));
                for (size_t j = 0; j < shares.size(); ++j) {
                    // Each enemy gets a copy of the drop that differs only in its amount, so the
                    // caller's list stays unchanged.
                    DropData coins = drop.Clone();
                    coins.Amount = shares[j];
                    enemies[j]->AddDrop(coins);
                }
            } else if (BaseEnemyBehavior* special = GetEnemyForSpecialReward()) {
                // A drop that is not coins cannot be shared out, so one enemy carries it whole.
                // The choice is the same on each pass, so all such drops gather on that enemy.
                special->AddDrop(drop);
            }
        }
    // Every chest receives the whole list; nothing is divided here.
    for (AbstractChestBehavior* chest : Live(S().chests)) chest->Init(chestDrop);
}

BaseEnemyBehavior* ActiveRoom::GetEnemyForSpecialReward() {
    const std::vector<BaseEnemyBehavior*> enemies = Live(S().enemies);
    // The tier is the outer loop, so rank beats spawn order: with an elite spawned before a boss,
    // the boss is chosen.
    for (EnemyTier tier : {EnemyTier::Boss, EnemyTier::Elite})
        for (BaseEnemyBehavior* enemy : enemies)
            if (enemy->Tier() == tier) return enemy;
    // With neither tier present, the enemy with the greatest z is taken. The strict comparison
    // keeps the earlier one on a tie: for z of 4, 9 and 9 it is the second enemy.
    BaseEnemyBehavior* farthest = nullptr;
    for (BaseEnemyBehavior* enemy : enemies)
        if (!farthest || enemy->Position().z > farthest->Position().z) farthest = enemy;
    return farthest;
}

std::vector<BaseEnemyBehavior*> ActiveRoom::GetAliveEnemies() {
    std::vector<BaseEnemyBehavior*> alive;
    // The filter looks at IsDead alone, so a hidden boss that is not dead is included.
    for (BaseEnemyBehavior* enemy : Live(S().enemies))
        if (!enemy->IsDead()) alive.push_back(enemy);
    return alive;
}

bool ActiveRoom::AreAllEnemiesDead() {
    // An empty list makes all_of true, so a room without enemies counts as cleared.
    const std::vector<BaseEnemyBehavior*> enemies = Live(S().enemies);
    // A boss still hidden is not in the fight yet, but it is no kill either.
    return std::all_of(enemies.begin(), enemies.end(),
                       [](const BaseEnemyBehavior* e) { return e->IsDead() && !e->IsAbsent(); });
}

engine::GameObject* ActiveRoom::LevelObject() { return S().levelObject.get(); }
const RoomData* ActiveRoom::GetRoomData() { return S().roomData; }
LevelData* ActiveRoom::GetLevelData() { return S().levelData; }
// The list getters return fresh vectors of raw pointers; use them at once, since a pointer kept
// for later may outlive its object.
std::vector<BaseEnemyBehavior*> ActiveRoom::Enemies() { return Live(S().enemies); }
std::vector<AbstractChestBehavior*> ActiveRoom::Chests() { return Live(S().chests); }
std::vector<ExitPointBehaviour*> ActiveRoom::ExitPoints() { return Live(S().exitPoints); }
std::vector<engine::GameObject*> ActiveRoom::CustomObjects() { return Live(S().customObjects); }
int ActiveRoom::CurrentLevelIndex() { return S().currentLevelIndex; }
int ActiveRoom::CurrentWorldIndex() { return S().currentWorldIndex; }

std::vector<engine::GameObject*> ActiveRoom::ActiveObjects() {
    // Tests whether the object still exists, not whether it is active, so an item that was merely
    // deactivated stays in the result.
    std::erase_if(S().activeObjects, [](const PooledItem& i) { return !i.object; });
    std::vector<engine::GameObject*> out;
    for (const PooledItem& i : S().activeObjects) out.push_back(i.object.get());
    return out;
}
