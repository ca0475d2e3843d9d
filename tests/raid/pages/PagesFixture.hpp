/*
 * Prepares a canvas on which single pages can be built, shown and stepped through frame by frame.
 * SetUp starts saving, tweens and currency in that order and leaves a page controller that is not
 * yet initialised. A test then builds its pages with Page and Child and calls StartPages, and from
 * there moves time with Seconds. Assets go through Add, which hands them to the asset database and
 * returns a plain pointer, valid only while the database holds them.
 */
#pragma once
// A menu canvas with its page controller, the tween engine, one coin store and the template weapons made
// in code: enough for the template's pages to be shown, animated and clicked.
#include <memory>
#include <string>
#include <vector>

#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/ui/UI.hpp"
#include "framework/currency/CurrencyController.hpp"
#include "framework/save/SaveController.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/ui/UIController.hpp"
#include "raid/weapons/WeaponDatabase.hpp"
#include "raid/weapons/WeaponsController.hpp"

class PagesFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::AssetDatabase::Clear();
        engine::Screen::SetSize(800, 600);
        // Saves are pointed at the temporary directory before the save controller starts, so the
        // test does not touch a real player's data.
        engine::Application::SetPersistentDataPath(TempDir());
        Corvane::SaveController::Init(0.0f);
        engine::GameObject::Create("[Tween]")->AddComponent<Corvane::Tween>()->Init(100, 10, 10, false);
        auto currencies = std::make_unique<Corvane::CurrencyDatabase>();
        // The single currency starts from a default of 0, so a balance in a test comes from its
        // own call to Coins.
        currencies->currencies.emplace_back().defaultAmount = 0;
        Corvane::CurrencyController::Init(Add(std::move(currencies), "CurrencyDatabase", "coins"));
        root = engine::ui::CreateUIObject("Canvas");
        root->AddComponent<engine::ui::Canvas>();
        root->AddComponent<engine::ui::GraphicRaycaster>();
        controller = root->AddComponent<Corvane::UIController>();
    }
    void TearDown() override {
        // The loop is reset before the assets are cleared, so that nothing it still holds runs
        // against assets that are gone.
        engine::Loop::Reset();
        engine::AssetDatabase::Clear();
        EngineTest::TearDown();
    }

    template <class T>
    T* Add(std::unique_ptr<T> asset, const std::string& type, const std::string& name) {
        asset->SetIdentity(type, name);
        // The pointer is taken before the move, which leaves the local owner empty.
        T* raw = asset.get();
        engine::AssetDatabase::Add(std::move(asset));
        return raw;
    }
    // A weapon of `levels` entries, entry i costing price * i coins (entry 1: also the unlocking cards)
    // with power 10 * (i + 1).
    WeaponData* Weapon(const std::string& id, int levels = 3, int price = 100) {
        auto data = std::make_unique<WeaponData>();
        data->id = id;
        data->weaponName = id;
        for (int i = 0; i < levels; ++i) {
            WeaponUpgrade& u = data->upgrades.emplace_back();
            // With the defaults the three entries cost 0, 100 and 200 and have a power of 10, 20
            // and 30. The first entry is free at any price.
            u.price = price * i;
            u.power = 10 * (i + 1);
        }
        return Add(std::move(data), "WeaponData", id);
    }
    // Only the weapons passed in are listed in the database; making one with Weapon alone does not
    // put it there.
    WeaponsController* Weapons(std::vector<WeaponData*> weapons) {
        auto* database = Add(std::make_unique<WeaponDatabase>(), "WeaponDatabase", "weapons");
        database->weapons = std::move(weapons);
        database->raritySettings.emplace_back().name = "COMMON";
        auto* weaponsController = engine::GameObject::Create("Weapons")->AddComponent<WeaponsController>();
        weaponsController->Init(database);
        return weaponsController;
    }
    // A page object of the canvas, stretched over it, with its own canvas and raycaster.
    template <class T>
    T* Page(const char* name) {
        // The page becomes a child of the root canvas, so SetUp must have run first.
        engine::GameObject* go = engine::ui::CreateUIObject(name, root->transform());
        engine::ui::RectOf(go)->StretchToParent();
        go->AddComponent<engine::ui::Canvas>();
        go->AddComponent<engine::ui::GraphicRaycaster>();
        return go->AddComponent<T>();
    }
public:
    // Public and static, so that a free function such as a card template can build objects with it
    // without having a fixture.
    static engine::GameObject* Child(const char* name, engine::GameObject* parent) {
        return engine::ui::CreateUIObject(name, parent->transform());
    }
    template <class T>
    static T* ChildWith(const char* name, engine::GameObject* parent) {
        return Child(name, parent)->AddComponent<T>();
    }

protected:
    // Call this once the pages are built. Two frames then run, so the first updates are over
    // before a page is shown.
    void StartPages() {
        controller->Init();
        controller->InitPages();
        engine::Loop::RunFrames(2);
    }
    // With an argument this sets the balance outright and does not add to it; without one it reads
    // it.
    static void Coins(int amount) { Corvane::CurrencyController::Set(Corvane::CurrencyType::Coins, amount); }
    static int Coins() { return Corvane::CurrencyController::Get(Corvane::CurrencyType::Coins); }
    // Turns seconds into whole frames at 60 per second. Adding 0.5 before the cut rounds to the
    // nearest frame, so 0.35 s gives 21 frames even if the product falls slightly short.
    static void Seconds(float s) { engine::Loop::RunFrames(int(s * 60.0f + 0.5f)); }

    engine::GameObject* root = nullptr;
    Corvane::UIController* controller = nullptr;
};
