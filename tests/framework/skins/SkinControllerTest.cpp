/*
 * Tests how skins are looked up, unlocked, selected and remembered, using one database of two hats
 * and one of three cars loaded from JSON text. The fixture loads the databases first, then starts
 * a run: the save controller comes up before the skin controller, which is handed both databases
 * in a fixed order. Tests imitate a second launch by saving, resetting the loop and starting
 * another run over the same data folder, while the databases stay loaded. Selections are stored as
 * one skin index per database, in the order the databases were handed over.
 */
#include "EngineTest.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "framework/currency/Reward.hpp"
#include "framework/save/SaveController.hpp"
#include "framework/skins/SkinController.hpp"
#include "framework/skins/SkinReward.hpp"

using namespace Corvane;

namespace {

struct HatSkin : AbstractSkinData {
    void Read(const engine::AssetReader& reader) override {
        // The base class reads what all skins share; colour is the addition of this type.
        AbstractSkinData::Read(reader);
        reader.Field("colour", colour);
    }
    std::string colour;
};
// It adds no fields, but being a type of its own lets a database be looked up by its skin class.
struct CarSkin : AbstractSkinData {};

class SkinTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The asset database is static, so whatever an earlier test left has to go before types
        // are registered and text is loaded.
        engine::AssetDatabase::Clear();
        // The registered names are those the "type" entries of the JSON below use, so registration
        // has to come before LoadText.
        engine::AssetDatabase::RegisterType<GenericSkinDatabase<HatSkin>>("HatSkins");
        engine::AssetDatabase::RegisterType<GenericSkinDatabase<CarSkin>>("CarSkins");
        engine::AssetDatabase::LoadText(R"([
            {"type": "HatSkins", "name": "Hats", "skins": [{"id": "hat_red", "colour": "red"}, {"id": "hat_blue"}]},
            {"type": "CarSkins", "name": "Cars", "skins": [{"id": "car_1"}, {"id": "car_2"}, {"id": "car_3"}]}])",
                                        "skins.json");
        engine::AssetDatabase::FinishLoading();
        hats = engine::AssetDatabase::Get<GenericSkinDatabase<HatSkin>>("Hats");
        cars = engine::AssetDatabase::Get<GenericSkinDatabase<CarSkin>>("Cars");
        StartRun();
    }
    // The run ends before the databases are cleared, because the handler was given plain pointers
    // to them.
    void TearDown() override {
        engine::Loop::Reset();
        engine::AssetDatabase::Clear();
        EngineTest::TearDown();
    }
    // Called by SetUp and again by tests that have reset the loop. TempDir() is the same both
    // times, so the second Init finds what the first run saved.
    void StartRun() {
        engine::Application::SetPersistentDataPath(TempDir());
        SaveController::Init(0.0f);
        SkinsHandler handler;
        // The order sets the indices: hats are 0 and cars 1, both for GetSkinsProvider and in
        // selectedSkins.
        handler.SkinsProviders = {hats, cars};
        SkinController::Init(handler);
    }

    // Borrowed from AssetDatabase and of use until TearDown clears it.
    GenericSkinDatabase<HatSkin>* hats = nullptr;
    GenericSkinDatabase<CarSkin>* cars = nullptr;
};

TEST_F(SkinTest, DatabasesAreFoundByIndexAndSkinClass) {
    const SkinsHandler& handler = SkinController::handler();
    EXPECT_EQ(handler.ProvidersCount(), 2);
    EXPECT_EQ(handler.GetSkinsProvider(1), cars);
    // With two databases the valid indices are 0 and 1, and one past the end gives null.
    EXPECT_EQ(handler.GetSkinsProvider(2), nullptr);
    EXPECT_EQ(handler.GetSkinsProvider(typeid(HatSkin)), hats);
    EXPECT_TRUE(handler.HasSkinsProvider(cars));
    EXPECT_EQ(hats->Skins[0].colour, "red");
    // The address is compared, so the lookup has to return the element inside Skins and not a
    // copy.
    EXPECT_EQ(hats->GetSkinData("hat_blue"), &hats->Skins[1]);
    EXPECT_EQ(hats->GetSkinData(5), nullptr);
    EXPECT_EQ(hats->Skins[1].SkinsProvider(), hats);
    EXPECT_EQ(hats->Skins[1].Hash(), NameHash("hat_blue"));
}

TEST_F(SkinTest, AFirstRunUnlocksAndSelectsEachDatabasesFirstSkin) {
    EXPECT_EQ(SkinController::GetSelectedSkin(hats), &hats->Skins[0]);
    EXPECT_EQ(SkinController::GetSelectedSkin(cars), &cars->Skins[0]);
    EXPECT_TRUE(SkinController::IsSkinUnlocked("car_1"));
    EXPECT_FALSE(SkinController::IsSkinUnlocked("car_2"));
    EXPECT_EQ(SkinController::GetUnlockedSkins(cars), std::vector<AbstractSkinData*>{&cars->Skins[0]});
}

TEST_F(SkinTest, UnlockingAndSelectingAreAnnouncedAndLastIntoTheNextRun) {
    std::vector<std::string> unlocked, selected;
    SkinController::SkinUnlocked().Add([&](AbstractSkinData* s) { unlocked.push_back(s->id); });
    SkinController::SkinSelected().Add([&](AbstractSkinData* s) { selected.push_back(s->id); });
    // The second argument also selects the skin. The next call leaves it out, so hat_blue is
    // unlocked but never announced as selected.
    SkinController::UnlockSkin("car_3", true);
    SkinController::UnlockSkin("hat_blue");
    EXPECT_EQ(unlocked, (std::vector<std::string>{"car_3", "hat_blue"}));
    EXPECT_EQ(selected, std::vector<std::string>{"car_3"});
    EXPECT_TRUE(SkinController::IsSkinSelected("car_3"));
    EXPECT_FALSE(SkinController::IsSkinSelected("hat_blue"));
    // The hats stay at index 0, and car_3 is index 2 of the cars.
    EXPECT_EQ(SaveController::GetSaveObject<SkinControllerSave>("Skin Controller Save")->selectedSkins,
              (std::vector<int>{0, 2}));

    // Saving has to come before the reset, as the next run knows just what is in the file.
    SaveController::Save(true, false);
    engine::Loop::Reset();
    StartRun();
    EXPECT_EQ(SkinController::GetSelectedSkin(cars), &cars->Skins[2]);
    EXPECT_TRUE(SkinController::IsSkinUnlocked("hat_blue"));
    EXPECT_FALSE(SkinController::IsSkinUnlocked("car_2"));
}

TEST_F(SkinTest, ADatabaseFallingBackToItsDefaultKeepsTheOthersSavedSelection) {
    // The hats' stored choice is of no use (beyond the list, or a skin still locked); the cars' is good.
    for (int storedHat : {7, 1}) {
        // car_3 has to be unlocked, or the stored 2 would be no good either. In the second pass it
        // already is, from the first pass's save.
        SkinController::UnlockSkin("car_3", true);
        // Set directly in the save object, since the controller would not store such a choice
        // itself. With two hats, 7 is beyond the list and 1 is hat_blue, which this test never
        // unlocks.
        SaveController::GetSaveObject<SkinControllerSave>("Skin Controller Save")->selectedSkins = {storedHat, 2};
        SaveController::Save(true, false);
        engine::Loop::Reset();
        StartRun();
        EXPECT_EQ(SkinController::GetSelectedSkin(hats), &hats->Skins[0]) << storedHat;
        EXPECT_EQ(SkinController::GetSelectedSkin(cars), &cars->Skins[2]) << storedHat;
        // The replacement is written into the save object too: {7, 2} and {1, 2} both become {0,
        // 2}.
        EXPECT_EQ(SaveController::GetSaveObject<SkinControllerSave>("Skin Controller Save")->selectedSkins,
                  (std::vector<int>{0, 2}));
    }
}

TEST_F(SkinTest, AnUnknownIdIsLoggedAndChangesNothing) {
    SkinController::UnlockSkin("nope", true);
    EXPECT_TRUE(engine::Log::Contains(
        "[Skin Controller] There are no skin with id:'nope' in any connected skin databases", engine::LogLevel::Error));
    EXPECT_FALSE(SkinController::IsSkinUnlocked("nope"));
    // Selection was asked for as well, yet the cars keep their default.
    EXPECT_EQ(SkinController::GetSelectedSkin(cars), &cars->Skins[0]);
}

TEST_F(SkinTest, ARandomSkinComesFromItsDatabase) {
    // One draw could be right by luck. If skins were drawn evenly from all five, twenty cars in a
    // row would have a chance of 0.6^20, about 0.00004.
    for (int i = 0; i < 20; ++i) {
        AbstractSkinData* skin = SkinController::GetRandomSkin(cars);
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->SkinsProvider(), cars);
    }
    EXPECT_EQ(SkinController::GetRandomSkin(nullptr), nullptr);
}

TEST_F(SkinTest, ASkinRewardUnlocksItsSkinAndIsGoneOnceItIsUnlocked) {
    engine::GameObject* go = engine::GameObject::Create("Offer");
    auto* reward = go->AddComponent<SkinReward>();
    reward->skinId = "hat_blue";
    auto* holder = go->AddComponent<RewardsHolder>();
    holder->InitializeComponents();
    // hat_blue is still locked, so the reward has something to give and the offer stays.
    EXPECT_FALSE(reward->CheckDisableState());
    holder->ApplyRewards();
    // Applying the reward selects the skin as well as unlocking it.
    EXPECT_TRUE(SkinController::IsSkinSelected("hat_blue"));
    EXPECT_TRUE(reward->CheckDisableState());
    // The whole game object is switched off, not just the reward component.
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
