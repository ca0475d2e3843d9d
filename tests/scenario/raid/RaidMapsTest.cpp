// Every raid map: its scene is where its map data says, it holds what a raid map must, and everything the
// player must reach (enemy spawns, containers, doors, evacuation points, the boss area) lies on the
// navigation mesh built from the map, reachable from the player's spawn once the houses are open, and
// none of the places where something stands (an enemy where the room puts it, a chest) is inside a wall.
#include <algorithm>
#include <set>
#include <thread>
#include <vector>

#include "GameRun.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Log.hpp"
#include "engine/nav/NavMesh.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "engine/physics/Physics.hpp"
#include "raid/controllers/GameController.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/inventory/MapInfo.hpp"
#include "raid/level/MapRoom.hpp"
#include "raid/navigation/NavMeshController.hpp"
#include "raid/inventory/InventoryItem_key.hpp"
#include "raid/trophy/HouseSet.hpp"
#include "raid/trophy/House_Door.hpp"
#include "raid/trophy/Trophy.hpp"

namespace {

using engine::GameObject;
using engine::Vector3;

// The text goes into the failure messages, where it is the only hint, beside the coordinates, of
// which object is wrong.
struct Place {
    std::string what;
    Vector3 at;
    bool inTheOpen = true;  // nothing solid may stand there (a door stands in its own gap)
};

// Walks the whole tree below root, root included, with a stack instead of recursion. A name
// matches when it starts with the prefix. Children are taken off the stack last first, so the
// result isn't in hierarchy order and callers shouldn't rely on it.
std::vector<GameObject*> Named(GameObject* root, const std::string& prefix) {
    std::vector<GameObject*> out;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        if (go->name().rfind(prefix, 0) == 0) out.push_back(go);
        for (size_t i = 0; i < go->ChildCount(); ++i) stack.push_back(go->ChildAt(i));
    }
    return out;
}

// Drops the height, so that a place standing above the ground is looked up on the mesh by its x
// and z alone. Otherwise its height would count against the small sampling radius.
Vector3 Flat(Vector3 p) { return {p.x, 0.0f, p.z}; }

class RaidMaps : public GameRun {
protected:
    // The result of the wait is not passed on, so the caller has to check that the raid is active
    // before it uses the room.
    void EnterAndWait(const MapInfo* map) {
        StoreRaidLaunch(map->WorldIndex, 0, map->GameOverTime);
        Enter(map->SceneIndex);
        RunUntilTheRaidIsActive();
    }
    // Opens every house (a key in the backpack for each locked one) and waits for the mesh the open doors
    // leave.
    static void OpenEveryHouse() {
        for (GameObject* go : engine::GameObject::FindGameObjectsWithTag("Door")) {
            House_Door* door = go->GetComponent<House_Door>();
            ASSERT_NE(door, nullptr) << go->name();
            const HouseSet* house = door->_HouseSet.get();
            ASSERT_NE(house, nullptr) << go->name();
            // The key has to be in the backpack before OnOpen is called. A house without a key, or
            // one that is open already, needs none.
            if (house->Key && !house->IsOpen()) {
                // A cell of its own for the key: the backpack the raid came with may be full or none.
                InventoryManager* inventory = InventoryManager::Instance();
                inventory->BackpackItems.push_back(std::make_shared<Inventory_Item>());
                ASSERT_TRUE(inventory->TryAdd(InventoryManager::BackpackCode, house->Key, 1, false));
            }
            door->OnOpen();
            EXPECT_FALSE(door->IsClosed()) << go->name();
        }
        // The opened doors get one frame to set off the rebuild. Without it the wait below could
        // see a surface that is not building yet and end at once, on the mesh with the doors shut.
        engine::Loop::Frame();
        engine::Loop::RunUntil([] {
            std::this_thread::yield();
            const engine::NavMeshSurface* surface = NavMeshController::NavMeshSurface();
            return surface && !surface->isBuilding();
        }, 5'000'000);
        engine::Loop::Frame();
    }
};

TEST_F(RaidMaps, EveryMapHasItsSceneAtTheIndexItNames) {
    EXPECT_FALSE(engine::Log::Contains("[Raid Scenes]"))
        << "a map without its layout or scene, or a door key that is no item";
    const std::vector<MapInfo*> maps = engine::AssetDatabase::GetAll<MapInfo>();
    // The exact count catches a map that failed to load, which the loop would pass over in
    // silence. A new map has to raise it.
    ASSERT_EQ(maps.size(), 3u);
    for (const MapInfo* map : maps) {
        ASSERT_LT(map->SceneIndex, engine::SceneManager::sceneCountInBuildSettings()) << map->title();
        EXPECT_EQ(engine::SceneManager::GetSceneNameByBuildIndex(map->SceneIndex), map->title());
    }
}

// The order matters: the keys and the shut houses are checked first, while the doors are closed,
// and everything else after OpenEveryHouse, on the mesh the open doors leave.
TEST_F(RaidMaps, EverythingThePlayerMustReachIsOnTheMeshAndReachableFromTheSpawn) {
    // Gathered over all maps and read only after the loop, since a key may belong to a single map.
    std::set<const InventoryItem*> usedKeys;
    for (const MapInfo* map : engine::AssetDatabase::GetAll<MapInfo>()) {
        SCOPED_TRACE(map->title());
        EnterAndWait(map);
        ASSERT_TRUE(GameController::IsGameActive()) << "the raid never became active";
        MapRoom* room = MapRoom::Current();
        ASSERT_NE(room, nullptr);
        GameObject* root = room->gameObject();
        // Each locked house has its key in a container of the map that the player reaches with every door
        // still shut.
        for (GameObject* go : engine::GameObject::FindGameObjectsWithTag("Door")) {
            const HouseSet* house = go->GetComponent<House_Door>()->_HouseSet.get();
            if (!house->Key) continue;
            usedKeys.insert(house->Key);
            bool found = false;
            // A container with IsTier set doesn't count, even if the key is among its fixed items.
            // One reachable container is enough.
            for (GameObject* box : engine::GameObject::FindGameObjectsWithTag("Trophy"))
                if (const Trophy* t = box->GetComponent<Trophy>();
                    t && !t->IsTier && std::count(t->FixedItems.begin(), t->FixedItems.end(), house->Key) > 0) {
                    // The centre of a container may itself be off the mesh, so the path goes to
                    // the nearest mesh point within 0.6. No such point means this container is not
                    // reachable.
                    const auto hit = engine::NavMesh::SamplePosition(Flat(box->transform()->position()), 0.6f);
                    found |= hit && engine::NavMesh::CalculatePath(room->spawnPoint, hit->position).status ==
                                        engine::NavMeshPathStatus::Complete;
                }
            EXPECT_TRUE(found) << "no container holds " << house->Key->title();
        }
        // A shut door shuts its house off the mesh.
        for (GameObject* go : Named(root, "EnemySpawn"))
            EXPECT_NE(engine::NavMesh::CalculatePath(room->spawnPoint, Flat(go->transform()->position())).status,
                      engine::NavMeshPathStatus::Complete)
                << "a house enemy spawn is reachable with the doors shut";
        // From here on nothing can be said about shut doors in this map.
        OpenEveryHouse();

        const Vector3 size = engine::NavMesh::active()->boundsMax() - engine::NavMesh::active()->boundsMin();
        // The width is measured on the built mesh, not read from the map data. The extra 1 above
        // 200 is slack for the mesh's bounds.
        EXPECT_GE(size.x, 120.0f);
        EXPECT_LE(size.x, 200.0f + 1.0f);

        std::vector<Place> places;
        for (const EnemyEntityData& e : room->enemyEntities) {
            places.push_back({"enemy start", e.StartPosition()});
            for (const Vector3& p : e.PathPoints) places.push_back({"patrol point", p});
        }
        for (GameObject* go : Named(root, "EnemySpawn")) places.push_back({"house enemy spawn", go->transform()->position()});
        const std::vector<GameObject*> containers = engine::GameObject::FindGameObjectsWithTag("Trophy");
        for (GameObject* go : containers) places.push_back({"container " + go->name(), go->transform()->position()});
        const std::vector<GameObject*> doors = engine::GameObject::FindGameObjectsWithTag("Door");
        for (GameObject* go : doors) places.push_back({"door", go->transform()->position(), false});
        const std::vector<GameObject*> evacuations = Named(root, "Evacuation");
        for (GameObject* go : evacuations) places.push_back({go->name(), go->transform()->position()});
        places.push_back({"boss area", Named(root, "[BOSS AREA]").front()->transform()->position()});
        for (GameObject* go : engine::GameObject::FindGameObjectsWithTag("Chest"))
            places.push_back({"chest " + go->name(), go->transform()->position()});

        // The space at the end of the prefix keeps out names that merely begin with "House", such
        // as "House_Door".
        const std::vector<GameObject*> houses = Named(root, "House ");
        EXPECT_GE(houses.size(), 4u);
        EXPECT_LE(houses.size(), 6u);
        EXPECT_EQ(doors.size(), houses.size()) << "one door a house";
        EXPECT_GE(containers.size(), 20u);
        EXPECT_LE(containers.size(), 40u);
        EXPECT_GE(evacuations.size(), 2u);
        EXPECT_LE(evacuations.size(), 3u);
        EXPECT_GE(room->enemyEntities.size(), 20u);
        EXPECT_LE(room->enemyEntities.size(), 40u);

        const Vector3 spawn = room->spawnPoint;
        // Stricter than the 0.6 used for the places, and it stops the test: each path below starts
        // here, so a bad spawn would fail them all and hide the cause.
        ASSERT_TRUE(engine::NavMesh::SamplePosition(spawn, 0.3f)) << "the player's spawn is off the mesh";
        const uint32_t solid = engine::LayerMask::GetMask({"Obstacle"});
        for (const Place& place : places) {
            const Vector3 at = Flat(place.at);
            if (place.inTheOpen) {
                // The sphere is centred at height 1 with radius 0.3, so it covers heights 0.7 to
                // 1.3: it stays clear of the ground and finds only what reaches that band.
                // Triggers are ignored because they block nobody.
                EXPECT_TRUE(engine::Physics::OverlapSphere(at + Vector3(0.0f, 1.0f, 0.0f), 0.3f, solid,
                                                           engine::QueryTriggerInteraction::Ignore)
                                .empty())
                    << place.what << " at (" << at.x << ", " << at.z << ") is inside a wall or an obstacle";
            }
            auto hit = engine::NavMesh::SamplePosition(at, 0.6f);
            EXPECT_TRUE(hit) << place.what << " at (" << at.x << ", " << at.z << ") is off the mesh";
            // The failure is already noted, and without a hit there is no position to path to. The
            // remaining places are still checked.
            if (!hit) continue;
            // The path leads to the sampled point, not to the place itself, so a container whose
            // nearest mesh point is 0.5 away passes and one at 0.7 has failed above.
            const engine::NavMeshPath path = engine::NavMesh::CalculatePath(spawn, hit->position);
            EXPECT_EQ(path.status, engine::NavMeshPathStatus::Complete)
                << place.what << " at (" << at.x << ", " << at.z << ") cannot be reached from the spawn";
        }
        // Back to the camp, so that the next map's raid is entered from there and not from a raid
        // still running.
        Enter(1);
    }
    // A set holds a key once however many houses share it, so the count is 1 if some house on some
    // map uses the key and 0 if none does.
    for (const InventoryItem_key* key : engine::AssetDatabase::GetAll<InventoryItem_key>())
        EXPECT_EQ(usedKeys.count(key), 1u) << key->title() << " opens no door";
}

}  // namespace
