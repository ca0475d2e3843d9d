/*
 * Builds the assets and scene objects that raid level tests run against, in two stages. SetUp
 * registers an enemies, a levels and a settings asset and links the first two to the settings, but
 * leaves the list of worlds empty. A test then fills it with AddWorld and calls StartRaidScene,
 * which initialises the settings and the level controller before the enemy controller and the
 * level object are created. The asset pointers kept here do not own anything, since ownership
 * moves to the asset database.
 */
#pragma once
// A raid level made in code: a levels database of worlds and levels, the game settings over it, a live
// tween engine, an enemy template and a level object with its room, as the raid bootstrap leaves them.
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Templates.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/controllers/GameSettings.hpp"
#include "raid/enemy/BaseEnemyBehavior.hpp"
#include "raid/enemy/EnemiesDatabase.hpp"
#include "raid/enemy/EnemyController.hpp"
#include "raid/level/ActiveRoom.hpp"
#include "raid/level/LevelController.hpp"
#include "raid/level/LevelsDatabase.hpp"
#include "raid/level/MapRoom.hpp"

// Ignores attacks and animator callbacks and only counts OnRoomDone calls, so a test can read how
// often the enemy was told that the room is done.
class TestEnemy final : public BaseEnemyBehavior {
public:
    void OnAnimatorCallback(EnemyCallbackType) override {}
    void Attack() override {}
    void OnRoomDone() override { ++roomDone; }
    int roomDone = 0;
};

inline constexpr const char* kTestEnemyTemplate = "Test Enemy";

class LevelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetDatabase::Clear();
        engine::GameObject* host = engine::GameObject::Create("[Initializer]");
        // The object carrying the tween engine has to outlive a scene load, or running tweens
        // would lose their host.
        engine::DontDestroyOnLoad(host);
        host->AddComponent<Corvane::Tween>()->Init(300, 30, 0, false);
        engine::Templates::Register(kTestEnemyTemplate, [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create(kTestEnemyTemplate, parent);
            go->AddComponent<TestEnemy>();
            return go;
        });
        enemies = Add<EnemiesDatabase>("enemies");
        EnemyData& pistol = enemies->enemies.emplace_back();
        // The prefab is named by the same string the template was registered under, which is what
        // ties this entry to an object with a TestEnemy.
        pistol.prefab = kTestEnemyTemplate;
        levels = Add<LevelsDatabase>("levels");
        settings = Add<GameSettings>("settings");
        settings->levelsDatabase.Set(levels);
        settings->enemiesDatabase.Set(enemies);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::AssetDatabase::Clear();
    }

    template <class T>
    T* Add(const std::string& name) {
        auto asset = std::make_unique<T>();
        // The identity is set while the asset is still held here, because the next line moves it
        // away.
        asset->SetIdentity("test", name);
        return static_cast<T*>(engine::AssetDatabase::Add(std::move(asset)));
    }
    WorldData* AddWorld(int levelsCount, int roomsPerLevel = 1) {
        // The name is taken from the number of worlds before this one is appended, so the first
        // call makes "world 0" with levels "world 0 level 0", "world 0 level 1" and so on.
        WorldData* world = Add<WorldData>("world " + std::to_string(levels->worlds.size()));
        for (int i = 0; i < levelsCount; ++i) {
            LevelData* level = Add<LevelData>(world->name() + " level " + std::to_string(i));
            level->rooms.resize(size_t(roomsPerLevel));
            world->levels.push_back(level);
        }
        levels->worlds.push_back(world);
        return world;
    }
    // The start-up module's work, then the raid bootstrap's level object with an enemy controller.
    void StartRaidScene() {
        // Worlds should be added before this point, and the enemy controller gets its database
        // before its own Init.
        settings->Init();
        LevelController::Init();
        controller = engine::GameObject::Create("[GAME]")->AddComponent<EnemyController>();
        controller->database = enemies;
        controller->Init();
        LevelController::CreateLevelObject();
    }
    // What the raid scene's map adds: its spawn point.
    MapRoom* AddMapRoom(engine::Vector3 spawn = engine::Vector3(0.0f)) {
        auto* room = engine::GameObject::Create("[MAP]")->AddComponent<MapRoom>();
        room->spawnPoint = spawn;
        return room;
    }
    static EnemyEntityData EnemyAt(engine::Vector3 at) {
        EnemyEntityData e;
        e.Position = at;
        return e;
    }

    EnemiesDatabase* enemies = nullptr;
    LevelsDatabase* levels = nullptr;
    GameSettings* settings = nullptr;
    EnemyController* controller = nullptr;
};
