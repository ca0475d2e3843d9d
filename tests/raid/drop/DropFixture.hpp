/*
 * Builds everything a drop test needs in two stages. SetUp registers the templates and fills the
 * settings while no raid is running, so a test can still change the level or the settings.
 * BootRaid then starts the scene, spawns the player and waits for gameplay, after which drops can
 * be spawned, moved on with Run and read back with Drops. Templates are tied to settings by name,
 * so a name must be registered before the raid that looks it up.
 */
#pragma once
// A raid booted in code with the drop service running: a coin currency whose drop model is a test coin,
// a heal provider, one flight per falling style, the player on an active level (gameplay on), and the
// time driven by the frame loop.
#include <thread>

#include "../level/LevelFixture.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "framework/currency/CurrencyController.hpp"
#include "framework/save/SaveController.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/drop/BaseDropBehavior.hpp"
#include "raid/drop/CurrencyDropBehavior.hpp"
#include "raid/drop/Drop.hpp"
#include "raid/drop/HealDropBehaviour.hpp"
#include "raid/navigation/NavMeshController.hpp"

// Each name is used both to register a template and to refer to it from the settings, so the two
// cannot drift apart.
inline constexpr const char* kTestCoin = "Test Coin";
inline constexpr const char* kTestHeal = "Test Heal";
inline constexpr const char* kDropPlayer = "Drop Player";

class DropTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // Set before the save controller starts, so that saves go to the test's temporary folder.
        // Currencies are initialised after the saves.
        engine::Application::SetPersistentDataPath(TempDir());
        Corvane::SaveController::Init(0.0f);
        RegisterPickUp<CurrencyDropBehavior>(kTestCoin);
        RegisterPickUp<HealDropBehaviour>(kTestHeal);
        engine::Templates::Register(kDropPlayer, [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create(kDropPlayer, parent);
            go->AddComponent<CharacterBehaviour>();
            return go;
        });
        settings->playerPrefab = kDropPlayer;

        auto* currencies = Add<Corvane::CurrencyDatabase>("currencies");
        // Neither this entry nor Coins() sets a currency type, so they meet through their
        // defaults.
        currencies->currencies.emplace_back().data.dropModel = kTestCoin;
        Corvane::CurrencyController::Init(currencies);

        dropSettings = Add<DropableItemSettings>("drops");
        CustomDropItem heal;
        heal.dropableItemType = DropableItemType::Heal;
        heal.prefab = kTestHeal;
        dropSettings->customDropItems.push_back(heal);
        // Both styles get the same flight, so timings do not depend on which one a drop uses. The
        // drop tests place their checks around the fall of 0.5 s and the throw radius of 1.
        for (DropFallingStyle style : {DropFallingStyle::Default, DropFallingStyle::Coin}) {
            DropAnimation a;
            a.fallStyle = style;
            a.fallAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
            a.fallYAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
            a.fallTime = 0.5f;
            a.offsetY = 1.0f;
            a.radius = 1.0f;
            dropSettings->dropAnimations.push_back(a);
        }
        settings->dropSettings.Set(dropSettings);
        level = AddWorld(1)->levels[0];
    }

    template <class T>
    static void RegisterPickUp(const char* name) {
        // The lambda keeps the pointer, not a copy of the text, so the name must live as long as
        // the registration. The constants above do.
        engine::Templates::Register(name, [name](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create(name, parent);
            go->SetTag("Item");
            auto* trigger = go->AddComponent<engine::SphereCollider>();
            trigger->SetRadius(0.3f);
            trigger->SetIsTrigger(true);
            // The pick-up is given its own trigger, which Touch later passes to the player.
            go->AddComponent<T>()->itemCollider = trigger;
            return go;
        });
    }

    // The bootstrap's order, up to gameplay with the mesh ready; the player has 100 health.
    void BootRaid() {
        // The player must exist before its stats are set, and the level must be loaded before it
        // is activated.
        StartRaidScene();
        player = LevelController::SpawnPlayer();
        CharacterStats stats;
        stats.health = 100;
        player->SetStats(stats);
        LevelController::LoadCurrentLevel();
        LevelController::ActivateLevel(nullptr);
        // The mesh has no fixed number of frames to be ready in, so both conditions are polled.
        // The yield gives other threads a chance to run between polls.
        engine::Loop::RunUntil([] {
            std::this_thread::yield();
            return NavMeshController::IsNavMeshCalculated() && LevelController::IsGameplayActive();
        }, 5'000'000);
    }
    static void Run(float seconds) {
        // Adding a half rounds to the nearest frame; a product such as 173.9999 would otherwise be
        // cut to 173 instead of 174.
        const int frames = int(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) engine::Loop::Frame();
    }
    static std::vector<BaseDropBehavior*> Drops() { return Drop::ActiveObjects(); }
    static DropData Coins(int amount) {
        DropData d;
        d.DropType = DropableItemType::Currency;
        d.Amount = amount;
        return d;
    }
    static DropData Heal(int amount) {
        DropData d;
        d.DropType = DropableItemType::Heal;
        d.Amount = amount;
        return d;
    }
    // The player touches the pick-up's trigger.
    void Touch(BaseDropBehavior* drop) { player->OnTriggerStay(drop->itemCollider.get()); }

    DropableItemSettings* dropSettings = nullptr;
    LevelData* level = nullptr;
    CharacterBehaviour* player = nullptr;
};
