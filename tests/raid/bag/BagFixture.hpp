#pragma once
// A raid inventory over the camp fixture's items (every equipment kind, stacks, two guns firing "5.56"),
// the player character holding the loaded rounds of both gun slots, and an open loot container.
#include <vector>

#include "CampFixture.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/trophy/Trophy.hpp"
#include "raid/ui/game/BackpackMoves.hpp"
#include "raid/weapons/GunHud.hpp"

class BagFixture : public CampFixture {
protected:
    using Slot = Inventory_SlotType;

    // The raid's inventory after its first frame, dressed like the camp fixture's (5 backpack cells, 2 in
    // the safe box), with the character (10 and 4 rounds loaded) and an open container of three cells.
    InventoryManager* Raid() {
        inventory = MakeInventory(true);
        inventory->CostumeItems = {Cell(cap, 1), Cell(casual, 1), Cell(small, 1)};
        inventory->WeaponItems = {Cell(pistol, 1, 70), NewCell(), Cell(bandage, 2)};
        inventory->ArmorItems = {Cell(helmet, 1, 60), Cell(vest, 1, 100)};
        engine::Loop::Frame();
        character = engine::GameObject::Create("Player")->AddComponent<CharacterBehaviour>();
        character->Init();
        character->GunBulletQuantity = {10, 4};
        container = engine::GameObject::Create("Crate")->AddComponent<Trophy>();
        container->Capacity = 3;
        // The screen's part of the opening: the cells made, the container the open one.
        Trophy::OpenScreenEvent().Add(container, [](Trophy*) {});
        container->OnOpen();
        engine::Log::Clear();
        return inventory;
    }

    InventoryCell& At(BagPlace p) { return *BackpackMoves::EntryOf(*inventory, p); }
    void Put(BagPlace p, InventoryCell cell) { At(p) = std::move(cell); }
    const InventoryItem* ItemAt(BagPlace p) { return At(p)->ItemData; }
    // A found container cell, as its roll leaves it.
    void Found(int index, const InventoryItem* item, int quantity = 1, int health = 0) {
        container->TrophyItems[size_t(index)] = Cell(item, quantity, health, true);
        container->TrophySearchItems[size_t(index)] = Trophy::Searched;
    }
    // The rounds of "5.56" in the backpack, stack by stack.
    std::vector<int> Rounds() {
        std::vector<int> out;
        for (const InventoryCell& c : inventory->BackpackItems)
            if (!c->IsEmpty() && c->ItemData == rounds) out.push_back(c->Quantity);
        return out;
    }
    void FillBackpack() {
        for (InventoryCell& c : inventory->BackpackItems)
            if (c->IsEmpty()) c = Cell(key, 1);
    }

    static constexpr BagPlace Gun0{Slot::Equipment_Weapon, 0}, Gun1{Slot::Equipment_Weapon, 1};
    static constexpr BagPlace MedicineSlot{Slot::Equipment_Medicine, 2};
    static constexpr BagPlace HelmetSlot{Slot::Equipment_Helmet, 0}, ArmourSlot{Slot::Equipment_Armour, 1};
    static constexpr BagPlace HeadSlot{Slot::Equipment_Head, 0}, CostumeSlot{Slot::Equipment_Costume, 1};
    static constexpr BagPlace BackpackSlot{Slot::Equipment_Backpack, 2};
    static constexpr BagPlace Pack(int i) { return {Slot::Backpack, i}; }
    static constexpr BagPlace Safe(int i) { return {Slot::SafeBox, i}; }
    static constexpr BagPlace Store(int i) { return {Slot::Cwarehouse, i}; }
    static constexpr BagPlace Loot(int i) { return {Slot::Trophy, i}; }

    InventoryManager* inventory = nullptr;
    CharacterBehaviour* character = nullptr;
    Trophy* container = nullptr;
};
