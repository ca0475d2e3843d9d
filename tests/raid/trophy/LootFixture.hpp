#pragma once
// A raid inventory with a loot catalogue made in code: common items of every quality, drops of each
// enemy tier (one shop good and one of another map among them), ammunition and a key; the raid's
// budgets (TrophyManager) and containers built on demand.
#include <string>
#include <vector>

#include "InventoryFixture.hpp"
#include "TestRoom.hpp"
#include "engine/core/Engine.hpp"
#include "raid/balance/BalanceController.hpp"
#include "raid/inventory/InventoryItem_Costume.hpp"
#include "raid/inventory/InventoryItem_Head.hpp"
#include "raid/inventory/MapInfo.hpp"
#include "raid/trophy/Trophy.hpp"
#include "raid/trophy/TrophyManager.hpp"

class LootFixture : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        town = Map("小镇", 0);
        plant = Map("工厂", 1);
        for (auto [title, quality] : {std::pair{"螺丝", ItemQuality::General}, {"胶带", ItemQuality::General},
                                      {"铜线", ItemQuality::Refine}, {"显卡", ItemQuality::Rare},
                                      {"金条", ItemQuality::Legendary}}) {
            auto* item = Item<InventoryItem_Common>(title, 100, 10);
            item->Quality = quality;
            item->IsShop = false;
        }
        cap = Drop<InventoryItem_Head>("棒球帽", EnemyTier::Regular);
        mask = Drop<InventoryItem_Head>("面具", EnemyTier::Boss);
        suit = Drop<InventoryItem_Costume>("工装", EnemyTier::Elite);
        revolver = Gun("左轮", 4500, 120, "9mm");
        revolver->IsShop = false;
        revolver->GetEnemyTier = EnemyTier::Elite;
        shopGun = Gun("手枪", 800, 100, "9mm");  // a shop good: never in the tier pool
        shopGun->GetEnemyTier = EnemyTier::Elite;
        plantSuit = Drop<InventoryItem_Costume>("防化服", EnemyTier::Elite);
        plantSuit->GetEnemyMap.Set(plant);
        ammo = Item<InventoryItem_Ammo>("9mm", 5, 300);
        key = Item<InventoryItem_key>("绿卡", 1500, 5);
        engine::KeyValueSave::Save("WorldIndex", int32_t(0));
    }

    MapInfo* Map(const std::string& title, int world) {
        auto* map = Add(std::make_unique<MapInfo>(), "MapInfo", title);
        map->SetTitle(title);
        map->WorldIndex = world;
        library->Add(map);
        return map;
    }
    template <class T>
    T* Drop(const std::string& title, EnemyTier tier) {
        T* item = Item<T>(title, 1000);
        item->IsShop = false;
        item->GetEnemyTier = tier;
        return item;
    }

    // The budgets of a raid scene (and its inventory, after its first frame, the first time). The pairs
    // are the budgets' editor ranges; the budgets are drawn when `setUp`.
    TrophyManager* Raid(engine::Vector2Int legendary = {0, 1}, engine::Vector2Int rare = {0, 1},
                        engine::Vector2Int refine = {0, 1}, engine::Vector2Int legendaryAD = {0, 1},
                        bool setUp = true) {
        if (!inventory) inventory = StartInventory(true);
        auto* budgets = engine::GameObject::Create("[LOOT]")->AddComponent<TrophyManager>();
        budgets->LegendaryProb = legendary;
        budgets->RareProb = rare;
        budgets->RefineProb = refine;
        budgets->LegendaryADProb = legendaryAD;
        if (setUp) budgets->SetUp();
        return budgets;
    }

    // The raid difficulty as the balance knows it once the level loaded (0, 1 or 2).
    void Difficulty(int d) {
        room.Install();  // the balance applies a difficulty only with a level loaded
        balance.difficultyPresets = {DifficultySettings{}};
        auto* controller = engine::GameObject::Create("[BALANCE]")->AddComponent<BalanceController>();
        controller->Init(&balance);
        BalanceController::UpdateDifficulty(false, d);
    }

    // A container of `capacity` cells with its cells made (as its first opening makes them).
    Trophy* Container(int capacity = 3, EnemyTier tier = EnemyTier::Regular, engine::Vector2Int fixed = {0, 1}) {
        OpenedTrophy* trophy = nullptr;
        {
            // The fields are the editor's: set before the container first becomes active.
            engine::BuildScope scope;
            trophy = engine::GameObject::Create("Crate")->AddComponent<OpenedTrophy>();
            trophy->Capacity = capacity;
            trophy->Tier = tier;
            trophy->FixedItemProb = fixed;
        }
        return trophy;
    }
    // Rolls every normal cell of `trophy`; the titles found, in cell order ("" for an empty cell).
    static std::vector<std::string> RollAll(Trophy& trophy) {
        std::vector<std::string> found;
        for (int i = 0; i < trophy.Capacity; ++i) {
            trophy.SearchTrophy(i);
            const InventoryCell& cell = trophy.TrophyItems[size_t(i)];
            found.push_back(cell->IsEmpty() ? "" : cell->ItemData->title());
        }
        return found;
    }

    // A container whose cells exist without a bag screen: the test plays the screen's part.
    struct OpenedTrophy : Trophy {
        void OnEnable() override {
            Trophy::OnEnable();
            if (TrophyItems.empty()) PrepareCells();
        }
        using Trophy::QualityOf;
    };

    InventoryManager* inventory = nullptr;
    BalanceDatabase balance;
    enemy_test::TestRoom room;
    MapInfo *town = nullptr, *plant = nullptr;
    InventoryItem_Head *cap = nullptr, *mask = nullptr;
    InventoryItem_Costume *suit = nullptr, *plantSuit = nullptr;
    InventoryItem_Weapon *revolver = nullptr, *shopGun = nullptr;
    InventoryItem_Ammo* ammo = nullptr;
    InventoryItem_key* key = nullptr;
};
