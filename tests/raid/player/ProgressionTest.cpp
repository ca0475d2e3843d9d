// The template progression behind the raid's numbers: the weapons and characters services (key stages,
// unlocks, cards, selection), the data they refuse at load, and the footsteps of the player.
#include <gtest/gtest.h>

#include "../inventory/InventoryFixture.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "framework/save/SaveController.hpp"
#include "raid/characters/CharactersController.hpp"
#include "raid/characters/MoveAudioControl.hpp"
#include "raid/inventory/InventoryAssets.hpp"
#include "raid/weapons/WeaponsController.hpp"

namespace {

// Runs the weapon and character services on small templates built in memory, so that each rule
// shows up as a few numbers. Weapon() makes one template, and Weapons() gathers templates in a
// database and calls Init on a new controller. The services are mostly asked through static
// functions, which answer from what Init built, so Init has to run before any query and again
// after a change it is meant to pick up. Saved levels and selections are written straight into the
// save objects for the same reason: Init is where they are read.
struct ProgressionTest : InventoryFixture {
    void SetUp() override {
        InventoryFixture::SetUp();
        Corvane::SaveController::Init(0.0f);
    }
    // A weapon whose entries carry these key numbers and powers (and entry 1 costs `unlockCards`).
    WeaponData* Weapon(const std::string& id, std::vector<std::pair<int, int>> keys, int unlockCards = 1000) {
        auto data = std::make_unique<WeaponData>();
        data->id = id;
        for (auto [key, power] : keys) {
            WeaponUpgrade u;
            u.keyUpgradeNumber = key;
            u.power = power;
            data->upgrades.push_back(u);
        }
        while (data->upgrades.size() < 2) data->upgrades.emplace_back();
        // The padding above guarantees that entry 1 exists, even for a weapon made with no keys,
        // so this index is valid. With {} as keys a weapon has exactly two default entries, which
        // makes level 1 its last level.
        data->upgrades[1].price = unlockCards;
        return Add(std::move(data), "WeaponData", id);
    }
    WeaponsController* Weapons(std::vector<WeaponData*> weapons) {
        database = Add(std::make_unique<WeaponDatabase>(), "WeaponDatabase", "weapons");
        database->weapons = std::move(weapons);
        auto* controller = engine::GameObject::Create("Weapons")->AddComponent<WeaponsController>();
        // Init is called by hand and the controller is returned, so that a test can repeat it on
        // the same object and database.
        controller->Init(database);
        return controller;
    }
    WeaponDatabase* database = nullptr;
};

// The four entries carry the keys 0, -1, 2 and 1, spread over two weapons and out of order. The
// ranked stages are 0 -> 10, 1 -> 20 and 2 -> 30; the entry with key -1 is no stage, so its power
// of 99 must not turn up in an answer.
TEST_F(ProgressionTest, KeyStagesAreRankedByNumberAndRebuiltOnEveryInit) {
    WeaponsController* controller = Weapons({Weapon("a", {{0, 10}, {-1, 99}}), Weapon("b", {{2, 30}, {1, 20}})});
    for (int init = 0; init < 2; ++init) {
        SCOPED_TRACE(init);
        if (init == 1) controller->Init(database);
        EXPECT_EQ(WeaponsController::GetCeilingKeyPower(1), 20);
        // Beyond the highest key the last stage answers: 5 is more than 2, so the power is 30.
        EXPECT_EQ(WeaponsController::GetCeilingKeyPower(5), 30);
        // Below the lowest key the first stage answers. A search by equality would have found the
        // entry with key -1 and given 99.
        EXPECT_EQ(WeaponsController::GetCeilingKeyPower(-1), 10);
        EXPECT_EQ(WeaponsController::BasePower(), 10);
        // The second pass guards against stages piling up: a list that was appended to instead of
        // rebuilt would hold six here.
        EXPECT_EQ(WeaponsController::KeyUpgradeStages().size(), 3u);
    }
}

TEST_F(ProgressionTest, CardsUnlockALockedWeaponOnceAtInit) {
    WeaponData* free = Weapon("free", {}, 0);
    WeaponData* costly = Weapon("costly", {}, 5);
    std::vector<WeaponData*> unlocked;
    // The handler is added before Weapons(), because Init itself raises the event and a later
    // subscriber would miss it.
    WeaponsController::WeaponUnlocked().Add([&unlocked](WeaponData* w) { unlocked.push_back(w); });
    WeaponsController* controller = Weapons({free, costly});
    // A price of 0 is met by holding no cards at all, so the first Init unlocks this weapon; 0
    // cards do not meet a price of 5.
    EXPECT_EQ(unlocked, std::vector<WeaponData*>{free});
    EXPECT_TRUE(WeaponsController::IsWeaponUnlocked(free));
    EXPECT_FALSE(WeaponsController::IsWeaponUnlocked(costly));

    int changed = 0;
    WeaponsController::WeaponCardsAmountChanged().Add([&changed] { ++changed; });
    // An empty batch raises no event, so listeners are not refreshed for nothing.
    WeaponsController::AddCards({});
    EXPECT_EQ(changed, 0);
    // One event covers the whole batch. The duplicate counts twice, which leaves the costly weapon
    // at 2 cards of the 5 it needs.
    WeaponsController::AddCards({costly, costly, free});
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(costly->CardsAmount(), 2);
    EXPECT_FALSE(WeaponsController::IsWeaponUnlocked(costly)) << "cards count at the next Init";
    // 2 + 3 = 5 reaches the price exactly, and reaching it is enough.
    WeaponsController::AddCard(costly, 3);
    // Emptied so that the list holds only what the second Init announces; the free weapon must not
    // be announced again.
    unlocked.clear();
    controller->Init(database);
    EXPECT_EQ(unlocked, std::vector<WeaponData*>{costly});
    EXPECT_EQ(free->UpgradeLevel(), 1) << "an unlocked weapon is left alone";
}

TEST_F(ProgressionTest, LookUpsWrapClampAndFallBack) {
    std::vector<WeaponData*> five;
    for (const char* id : {"w0", "w1", "w2", "w3", "w4"}) five.push_back(Weapon(id, {}));
    Weapons(five);
    // Indexes wrap around the list: 7 modulo 5 is 2.
    EXPECT_EQ(database->GetWeaponByIndex(7), five[2]);
    // Negative indexes wrap from the end. The remainder of -1 by 5 is -1 in C++, so the look-up
    // has to bring it back into range to reach 4.
    EXPECT_EQ(database->GetWeaponByIndex(-1), five[4]);
    // -6 is more than one whole turn below zero: -6 + 10 = 4, so adding the size just once would
    // not be enough.
    WeaponsController::SetSelectedWeaponIndex(-6);
    EXPECT_EQ(WeaponsController::GetCurrentWeapon(), five[4]);
    // An unknown id gives the first weapon and a log line, while missing rarity data gives null
    // and a log line.
    EXPECT_EQ(database->GetWeapon("nope"), five[0]);
    EXPECT_TRUE(engine::Log::Contains("Weapon with id ($nope) can't be found"));
    EXPECT_EQ(database->GetRarityData(Rarity::Epic), nullptr);
    EXPECT_TRUE(engine::Log::Contains("Rarity data of type: Epic is not found"));

    // With no weapons there is nothing to wrap around or fall back to, so both look-ups give null;
    // a modulo by the size would divide by zero.
    WeaponDatabase empty;
    EXPECT_EQ(empty.GetWeaponByIndex(3), nullptr);
    EXPECT_EQ(empty.GetWeapon("w0"), nullptr);

    WeaponData* w = five[1];
    w->save->UpgradeLevel = 1;
    EXPECT_TRUE(w->IsMaxUpgrade());
    w->Upgrade();
    EXPECT_EQ(w->UpgradeLevel(), 1) << "nothing past the last entry";
    // Written past Upgrade(), as a stale save would be. The ladder has the levels 0 and 1, so 40
    // becomes 1 and -3 becomes 0, and it is Init that does the clamping.
    w->save->UpgradeLevel = 40;
    w->Init();
    EXPECT_EQ(w->UpgradeLevel(), 1) << "a saved level outside the ladder is clamped";
    w->save->UpgradeLevel = -3;
    w->Init();
    EXPECT_EQ(w->UpgradeLevel(), 0);
}

TEST_F(ProgressionTest, TheSelectedCharacterIsTheSavedUnlockedOneOrTheFirst) {
    auto character = [this](const std::string& id, int requiredLevel, std::vector<std::pair<int, int>> keys) {
        auto data = std::make_unique<CharacterData>();
        data->id = id;
        data->requiredLevel = requiredLevel;
        for (auto [key, power] : keys) {
            CharacterUpgrade u;
            u.stats.keyUpgradeNumber = key;
            u.stats.power = power;
            data->upgrades.push_back(u);
        }
        // Two stages make 1 the last valid stage index, which the clamping check at the end relies
        // on.
        data->stages.resize(2);
        return Add(std::move(data), "CharacterData", id);
    };
    CharacterData* first = character("first", 0, {{0, 5}, {-1, 0}});
    CharacterData* locked = character("locked", 50, {{3, 40}, {1, 15}});
    auto* db = Add(std::make_unique<CharactersDatabase>(), "CharactersDatabase", "characters");
    // The locked character is listed first, so finding the other one at the front later shows that
    // Init sorts by required level.
    db->characters = {locked, first};
    auto* controller = engine::GameObject::Create("Characters")->AddComponent<CharactersController>();

    struct Case {
        const char* saved;
        CharacterData* selected;
    } cases[] = {{"", first}, {"gone", first}, {"locked", first}, {"first", first}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // The saved id is set before Init, which resolves it. No id, an unknown id and the id of a
        // locked character all lead to the first character.
        Corvane::SaveController::GetSaveObject<CharacterGlobalSave>("characters")->SelectedCharacterID = c.saved;
        controller->Init(db);
        EXPECT_EQ(CharactersController::SelectedCharacter(), c.selected);
    }
    EXPECT_EQ(db->characters.front(), first) << "ordered by the level that unlocks them";
    EXPECT_EQ(CharactersController::GetCeilingUpgradePower(-5), 5);
    // Despite the name, a number between two stages takes the lower one. The stages here are 0 ->
    // 5, 1 -> 15 and 3 -> 40, so 2 gives 15 and not 40.
    EXPECT_EQ(CharactersController::GetCeilingUpgradePower(2), 15);
    EXPECT_EQ(CharactersController::GetCeilingUpgradePower(9), 40);
    EXPECT_EQ(CharactersController::LastUnlockedCharacter(), first);
    EXPECT_EQ(CharactersController::NextCharacterToUnlock(), locked);

    // Stages: none changed gives stage 0; a stage index outside the list is clamped.
    EXPECT_EQ(first->GetCurrentStage(), &first->stages[0]);
    EXPECT_EQ(first->GetCurrentStageIndex(), 0);
    // Only an entry with changeStage set moves the character to another stage. Entry 1 asks for
    // stage 9 of a list of two, which is clamped to index 1.
    first->upgrades[1].changeStage = true;
    first->upgrades[1].stageIndex = 9;
    first->save->UpgradeLevel = 1;
    EXPECT_EQ(first->GetCurrentStage(), &first->stages[1]);
    EXPECT_EQ(first->GetCurrentStageIndex(), 1);
}

TEST_F(ProgressionTest, DataOutsideItsRulesIsRefusedAtLoadWithALogLine) {
    // Types are registered before the text is loaded, because the loader has to know each "type"
    // name to build its object.
    RegisterInventoryAssetTypes();
    engine::AssetDatabase::RegisterType<CharacterData>("CharacterData");
    engine::AssetDatabase::LoadText(R"({"assets": [
        {"type": "WeaponData", "name": "bad gun", "id": "bad", "upgrades": [
            {"fireRate": 0, "bulletsPerShot": {"firstValue": 0, "secondValue": 2},
             "bulletSpeed": {"firstValue": -1, "secondValue": 5}}]},
        {"type": "CharacterData", "name": "bad one", "id": "bad", "upgrades": [{"stats": {"health": 0}}]}
    ]})",
                                    "bad.json");
    engine::AssetDatabase::FinishLoading();
    // Refusing a value does not drop the asset: it is still found by name, with the bad values
    // replaced by usable ones.
    const WeaponUpgrade& u = engine::AssetDatabase::Get<WeaponData>("bad gun")->upgrades.at(0);
    EXPECT_GT(u.fireRate, 0.0f);
    EXPECT_GE(u.bulletsPerShot.firstValue, 1);
    EXPECT_GT(u.bulletSpeed.firstValue, 0.0f);
    EXPECT_GT(engine::AssetDatabase::Get<CharacterData>("bad one")->upgrades.at(0).stats.health, 0);
    for (const char* rule : {"fire rate", "pellet", "bullet speed", "health"})
        EXPECT_TRUE(engine::Log::Contains(rule, engine::LogLevel::Error)) << rule;
}

TEST_F(ProgressionTest, FootstepsComeFasterTheHarderTheInput) {
    auto* feet = engine::GameObject::Create("Player")->AddComponent<MoveAudioControl>();
    // A quarter of a second is exactly four frames of 1/16 s, so the counts below do not depend on
    // rounding.
    feet->FootstepTime = 0.25f;
    // Steps taken over three seconds of frames of 1/16 s (exact in binary).
    auto steps = [feet](float input) {
        feet->NowFootstepTime = 0.0f;
        int n = 0;
        for (int frame = 0; frame < 48; ++frame) {
            const float before = feet->NowFootstepTime;
            feet->Step(input, 0.0625f);
            // A step shows as the timer falling back to zero from a running value. Testing for
            // zero alone would also count the frames in which it never started.
            if (feet->NowFootstepTime == 0.0f && before > 0.0f) ++n;
            if (input <= 0.2f) EXPECT_EQ(feet->NowFootstepTime, 0.0f) << "the timer never runs";
        }
        return n;
    };
    EXPECT_EQ(steps(0.2f), 0);
    EXPECT_EQ(steps(1.0f), 12) << "full tilt: every FootstepTime";
    // Input above 1 counts as 1: 3 s / 0.25 s = 12 steps in both cases.
    EXPECT_EQ(steps(1.7f), 12);
    // The interval becomes 0.25 + 0.5 = 0.75 s, or 12 frames, and 48 / 12 = 4.
    EXPECT_EQ(steps(0.3f), 4) << "gently: every FootstepTime + 0.5 s";
}

}  // namespace
