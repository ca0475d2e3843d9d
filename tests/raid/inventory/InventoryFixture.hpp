#pragma once
// An inventory in a scene of its own, with item definitions made in code and held by an item library.
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/DataLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "framework/audio/AudioController.hpp"
#include "raid/inventory/InventoryItem_Ammo.hpp"
#include "raid/inventory/InventoryItem_Armour.hpp"
#include "raid/inventory/InventoryItem_Backpack.hpp"
#include "raid/inventory/InventoryItem_Common.hpp"
#include "raid/inventory/InventoryItem_Helmet.hpp"
#include "raid/inventory/InventoryItem_Medicine.hpp"
#include "raid/inventory/InventoryItem_Weapon.hpp"
#include "raid/inventory/InventoryItem_key.hpp"
#include "raid/inventory/InventoryManager.hpp"

class InventoryFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetPersistentDataPath(TempDir());
        engine::AssetDatabase::Clear();
        library = Add(std::make_unique<engine::DataLibrary>(), "DataLibrary", "MainData");
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::AssetDatabase::Clear();
    }

    template <class T>
    T* Add(std::unique_ptr<T> asset, const std::string& type, const std::string& name) {
        asset->SetIdentity(type, name);
        T* raw = asset.get();
        engine::AssetDatabase::Add(std::move(asset));
        return raw;
    }
    // A definition of kind T titled `title`, in the library.
    template <class T>
    T* Item(const std::string& title, int cost = 0, int stack = 1) {
        auto item = std::make_unique<T>();
        item->SetTitle(title);
        item->_ItemType = item->kind();
        item->Cost = cost;
        item->OverlayQuantity = stack;
        T* raw = Add(std::move(item), "item", title);
        library->Add(raw);
        return raw;
    }
    InventoryItem_Weapon* Gun(const std::string& title, int cost, int maxHealth, const std::string& ammo = "") {
        auto* gun = Item<InventoryItem_Weapon>(title, cost);
        gun->MaxHealth = maxHealth;
        gun->Ammo = ammo;
        return gun;
    }
    InventoryItem_Backpack* Bag(const std::string& title, int capacity, int safeBox) {
        auto* bag = Item<InventoryItem_Backpack>(title, 100);
        bag->Capacity = capacity;
        bag->SafeBoxCapacity = safeBox;
        return bag;
    }

    // A manager with empty equipment slots (3, 3, 2) before it wakes; `wear` goes into the backpack slot.
    InventoryManager* MakeInventory(bool isGame = false, const InventoryItem* wear = nullptr) {
        engine::BuildScope scope;
        engine::GameObject* go = engine::GameObject::Create("InventoryManager");
        InventoryManager* inventory = go->AddComponent<InventoryManager>();
        inventory->MainData = library;
        inventory->IsGame = isGame;
        inventory->CostumeItems = Empty(3);
        inventory->WeaponItems = Empty(3);
        inventory->ArmorItems = Empty(2);
        if (wear) inventory->CostumeItems[2] = Cell(wear, 1);
        return inventory;
    }
    // A manager that has woken and started (and so loaded).
    InventoryManager* StartInventory(bool isGame = false, const InventoryItem* wear = nullptr) {
        InventoryManager* inventory = MakeInventory(isGame, wear);
        engine::Loop::Frame();
        return inventory;
    }

    static InventoryList Empty(size_t n) {
        InventoryList list;
        for (size_t i = 0; i < n; ++i) list.push_back(NewCell());
        return list;
    }
    static InventoryCell Cell(const InventoryItem* item, int quantity, int health = 0, bool found = false,
                              bool bought = false) {
        InventoryCell cell = NewCell();
        cell->ItemData = item;
        cell->Quantity = quantity;
        cell->Health = health;
        cell->IsGame = found;
        cell->IsBuyShop = bought;
        return cell;
    }
    // Quantities of a list in cell order, 0 for empty cells.
    static std::vector<int> Quantities(const InventoryList& list) {
        std::vector<int> out;
        for (const InventoryCell& c : list) out.push_back(c->IsEmpty() ? 0 : c->Quantity);
        return out;
    }
    static std::vector<std::string> Titles(const InventoryList& list) {
        std::vector<std::string> out;
        for (const InventoryCell& c : list) out.push_back(c->IsEmpty() ? "" : c->ItemData->title());
        return out;
    }

    // Whether a pooled one-shot of the sound service is playing the game's clip of that name.
    static bool Played(const std::string& clip) {
        for (const auto& c : Corvane::AudioController::audioSourcesPool())
            if (c.audioSource && c.audioSource->isPlaying() && c.audioSource->clip->name() == clip) return true;
        return false;
    }
    // What the raid launch leaves in the key-value save file.
    static void SetDifficulty(int d) { engine::KeyValueSave::Save("DifficultyIndex", int32_t(d)); }

    engine::DataLibrary* library = nullptr;
};
