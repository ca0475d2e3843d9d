#pragma once
// A camp inventory over items made in code, with every equipment slot kind, two backpacks and stacks,
// and helpers that read what the key-value save file holds.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "InventoryFixture.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/storage/KeyValueSave.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/messages/MessageUI.hpp"
#include "raid/inventory/InventoryItem_Costume.hpp"
#include "raid/inventory/InventoryItem_Head.hpp"

class CampFixture : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        rounds = Slotted(Item<InventoryItem_Ammo>("5.56", 5, 60), Inventory_SlotType::Backpack);
        scrap = Slotted(Item<InventoryItem_Common>("零件", 100, 10), Inventory_SlotType::Backpack);
        key = Slotted(Item<InventoryItem_key>("钥匙", 50), Inventory_SlotType::Backpack);
        pistol = Slotted(Gun("手枪", 1000, 100, "5.56"), Inventory_SlotType::Equipment_Weapon);
        rifle = Slotted(Gun("步枪", 3000, 100, "5.56"), Inventory_SlotType::Equipment_Weapon);
        bandage = Slotted(Item<InventoryItem_Medicine>("绷带", 50, 5), Inventory_SlotType::Equipment_Medicine);
        helmet = Slotted(Item<InventoryItem_Helmet>("钢盔", 600), Inventory_SlotType::Equipment_Helmet);
        helmet->MaxHealth = 80;
        vest = Slotted(Item<InventoryItem_Armour>("防弹衣", 800), Inventory_SlotType::Equipment_Armour);
        vest->MaxHealth = 120;
        cap = Slotted(Item<InventoryItem_Head>("帽子", 300), Inventory_SlotType::Equipment_Head);
        cap->HandPrefab = "Head_Cap";
        casual = Slotted(Item<InventoryItem_Costume>("休闲服", 300), Inventory_SlotType::Equipment_Costume);
        casual->CostumePrefab = "Body_Casual";
        casual->DefaultHandPrefab = "Head_Default";
        camo = Slotted(Item<InventoryItem_Costume>("迷彩服", 1500), Inventory_SlotType::Equipment_Costume);
        camo->CostumePrefab = "Body_Camo";
        small = Slotted(Bag("挎包", 0, 2), Inventory_SlotType::Equipment_Backpack);  // 5 and 2 cells
        small->BackpackPrefab = "Bag_Small";
        small->Main_BackpackPrefab = "Main_Bag_Small";
        large = Slotted(Bag("登山包", 3, 3), Inventory_SlotType::Equipment_Backpack);  // 8 and 3 cells
        large->BackpackPrefab = "Bag_Large";
        large->Main_BackpackPrefab = "Main_Bag_Large";

        clips = std::make_unique<Corvane::AudioClips>();
        for (auto [field, name] : {std::pair{&clips->buttonSound, "buttonSound"},
                                   {&clips->错误, "错误"},
                                   {&clips->出售, "出售"},
                                   {&clips->消费, "消费"},
                                   {&clips->选中, "选中"}})
            *field = engine::AudioClip::Create(name, 1, 1000, std::vector<float>(30000, 0.1f));
        Corvane::AudioController::Init(nullptr, clips.get(), 4);
    }

    template <class T>
    static T* Slotted(T* item, Inventory_SlotType slot) {
        item->_SlotType = slot;
        return item;
    }

    // The camp's inventory after its first frame: a cap, casual clothes and the small backpack worn, the
    // pistol and two bandages, helmet and vest; empty backpack (5), safe box (2) and warehouse (12).
    InventoryManager* Camp() {
        InventoryManager* inventory = MakeInventory(false);
        inventory->CostumeItems = {Cell(cap, 1), Cell(casual, 1), Cell(small, 1)};
        inventory->WeaponItems = {Cell(pistol, 1, 70), NewCell(), Cell(bandage, 2)};
        inventory->ArmorItems = {Cell(helmet, 1, 60), Cell(vest, 1, 100)};
        engine::Loop::Frame();
        engine::Log::Clear();
        return inventory;
    }

    // The saved lists, as titles and quantities per cell ("" and 0 for an empty cell).
    static nlohmann::json SavedFile() {
        std::ifstream in(engine::KeyValueSave::FilePath());
        return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    }
    static std::vector<std::string> SavedTitles(const char* key) {
        std::vector<std::string> out;
        const nlohmann::json file = SavedFile();
        if (file.contains(key))
            for (const auto& record : file[key]) out.push_back(record.value("ItemName", std::string()));
        return out;
    }
    static int Saves() { return engine::Log::Count("存档"); }
    // Every list of the file matches the inventory's lists, cell for cell.
    static void ExpectSavedAsShown(const InventoryManager& inventory) {
        const std::pair<const char*, const InventoryList*> lists[] = {
            {"CostumeItems", &inventory.CostumeItems}, {"WeaponItems", &inventory.WeaponItems},
            {"ArmorItems", &inventory.ArmorItems},     {"BackpackItems", &inventory.BackpackItems},
            {"SafeBoxItems", &inventory.SafeBoxItems}, {"CwarehouseItems", &inventory.CwarehouseItems}};
        for (const auto& [key, list] : lists) EXPECT_EQ(SavedTitles(key), Titles(*list)) << key;
    }

    // The toasts on screen, as the toast service shows them (none without one).
    static bool Toasted(const std::string& text) { return engine::Log::Contains(text); }

    InventoryItem_Ammo* rounds;
    InventoryItem_Common* scrap;
    InventoryItem_key* key;
    InventoryItem_Weapon *pistol, *rifle;
    InventoryItem_Medicine* bandage;
    InventoryItem_Helmet* helmet;
    InventoryItem_Armour* vest;
    InventoryItem_Head* cap;
    InventoryItem_Costume *casual, *camo;
    InventoryItem_Backpack *small, *large;
    std::unique_ptr<Corvane::AudioClips> clips;
};
