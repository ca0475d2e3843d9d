/*
 * Checks the currency store from its set-up out of a database, through balance changes and events,
 * to what ends up in the save. CurrencyController is shared static state: Init binds a database to
 * it, and later calls find a currency by its type. Balances live in save objects, so a second run
 * is played by calling NextRun and then Init again. The last two tests load databases through
 * AssetDatabase, one from the content folder and one from a faulty text.
 */
#include <climits>

#include "CurrencyFixture.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/ui/Sprite.hpp"
#include "framework/currency/CurrencyAmount.hpp"

using namespace Corvane;

namespace {

TEST_F(CurrencyTest, AFirstRunGetsTheDefaultAmountAndAStoredZeroStaysZero) {
    CurrencyController::Init(database);
    EXPECT_TRUE(CurrencyController::IsInitialized());
    EXPECT_EQ(CurrencyController::Get(kCoins), 250);
    CurrencyController::Set(kCoins, 0);

    // The stored 0 must win over the default of 250 on the second run, or a player who spent
    // everything would be given the starting amount again.
    NextRun();
    CurrencyController::Init(database);
    EXPECT_EQ(CurrencyController::Get(kCoins), 0);
}

TEST_F(CurrencyTest, TheAmountIsTheSaveObjectCurrencyZero) {
    CurrencyController::Init(database);
    CurrencyController::Add(kCoins, 5);
    auto save = SaveController::GetSaveObject<Currency::Save>("currency:0");
    ASSERT_TRUE(save);
    // Comparing the whole object also fixes the stored form: one field, holding 250 + 5.
    EXPECT_EQ(nlohmann::json(*save), nlohmann::json::parse(R"({"amount":255})"));
    // The currency holds the very object that SaveController hands out, so a change to the balance
    // needs no copying before a save.
    EXPECT_EQ(save, CurrencyController::GetCurrency(kCoins)->save());
}

TEST_F(CurrencyTest, ChangesMarkTheSaveAndReportTheirDifference) {
    CurrencyController::Init(database);
    std::vector<int> differences;
    CurrencyController::GetCurrency(kCoins)->OnCurrencyChanged.Add(
        [&](Currency& c, int d) { differences.push_back(d); });

    // Saving first clears the pending flag, so that the check two lines on shows that Add raised
    // it.
    SaveController::Save(true, false);
    CurrencyController::Add(kCoins, 50);
    EXPECT_TRUE(SaveController::IsSaveRequired());
    CurrencyController::Substract(kCoins, 400);  // no lower bound: callers check first
    CurrencyController::Set(kCoins, 7);
    // The balance goes 250, 300, -100, 7. Set raises the event too, but with a difference of 0, so
    // listeners cannot learn the change from that number.
    EXPECT_EQ(differences, (std::vector<int>{50, -400, 0}));
    EXPECT_EQ(CurrencyController::Get(kCoins), 7);
}

TEST_F(CurrencyTest, AmountsStopAtTheThirtyTwoBitLimitsInsteadOfWrapping) {
    CurrencyController::Init(database);
    std::vector<int> differences;
    CurrencyController::GetCurrency(kCoins)->OnCurrencyChanged.Add(
        [&](Currency&, int d) { differences.push_back(d); });
    CurrencyController::Set(kCoins, INT_MAX - 10);
    // Only 10 of the 100 fit, so the balance stops at INT_MAX and the event reports 10.
    CurrencyController::Add(kCoins, 100);
    EXPECT_EQ(CurrencyController::Get(kCoins), INT_MAX);
    CurrencyController::Set(kCoins, INT_MIN + 10);
    CurrencyController::Substract(kCoins, 100);
    EXPECT_EQ(CurrencyController::Get(kCoins), INT_MIN);
    CurrencyController::Set(kCoins, 0);
    // 0 - INT_MIN is one more than INT_MAX, and negating INT_MIN overflows an int, so the sum has
    // to be worked out in a wider type before it is limited.
    CurrencyController::Substract(kCoins, INT_MIN);  // taking away the lowest amount adds the most
    EXPECT_EQ(CurrencyController::Get(kCoins), INT_MAX);
    // The event tells what was really added or taken.
    EXPECT_EQ(differences, (std::vector<int>{0, 10, 0, -10, 0, INT_MAX}));
}

TEST_F(CurrencyTest, HasAmountComparesWithTheBalance) {
    CurrencyController::Init(database);
    // An amount equal to the balance counts as enough.
    EXPECT_TRUE(CurrencyController::HasAmount(kCoins, 250));
    EXPECT_FALSE(CurrencyController::HasAmount(kCoins, 251));
    EXPECT_TRUE(CurrencyController::HasAmount(kCoins, -1));
}

TEST_F(CurrencyTest, InitRunsOnceAndNeedsADatabase) {
    // A null database is logged and leaves the controller uninitialized, so a proper Init can
    // still follow.
    CurrencyController::Init(nullptr);
    EXPECT_FALSE(CurrencyController::IsInitialized());
    EXPECT_TRUE(engine::Log::Contains("[Currency Syste]:", engine::LogLevel::Error));

    CurrencyController::Init(database);
    // The second database is ignored: the balance stays at 250 and does not become 999.
    CurrencyController::Init(MakeDatabase(999));
    EXPECT_EQ(CurrencyController::Get(kCoins), 250);
    // The addresses are compared, as the controller works on the database's own list and not on a
    // copy. The database therefore has to stay alive while the controller uses it.
    EXPECT_EQ(&CurrencyController::Currencies(), &database->currencies);
}

TEST_F(CurrencyTest, ATypeListedTwiceIsLoggedAndBothEntriesShareOneSave) {
    CurrencyDatabase* twice = MakeDatabase(10, 2);
    CurrencyController::Init(twice);
    EXPECT_TRUE(engine::Log::Contains("[Currency Syste]: Currency with type Coins added to database twice!",
                                      engine::LogLevel::Error));
    // Look-ups give the first entry of a repeated type.
    EXPECT_EQ(CurrencyController::GetCurrency(kCoins), &twice->currencies[0]);
    EXPECT_EQ(twice->currencies[0].save(), twice->currencies[1].save());
    EXPECT_EQ(CurrencyController::Get(kCoins), 10);
}

TEST_F(CurrencyTest, LookUpsBeforeInitFailAndAreLogged) {
    EXPECT_EQ(CurrencyController::GetCurrency(kCoins), nullptr);
    EXPECT_EQ(CurrencyController::Get(kCoins), 0);
    // An unknown currency never has enough, not even for an amount of 0.
    EXPECT_FALSE(CurrencyController::HasAmount(kCoins, 0));
    CurrencyController::Add(kCoins, 5);
    EXPECT_TRUE(CurrencyController::Currencies().empty());
    EXPECT_TRUE(engine::Log::Contains("[Currency Syste]: Currency with type Coins isn't in the store!"));
    // The failed Add must not mark the save as changed either.
    EXPECT_FALSE(SaveController::IsSaveRequired());
}

TEST_F(CurrencyTest, GlobalCallbacksHearEveryCurrencyUntilRemoved) {
    // Removing with no currencies does nothing.
    CurrencyController::UnsubscribeGlobalCallback(CurrencyController::SubscribeGlobalCallback(nullptr));
    CurrencyController::Init(database);
    int heard = 0;
    auto id = CurrencyController::SubscribeGlobalCallback([&](Currency& c, int d) {
        EXPECT_EQ(c.currencyType, kCoins);
        heard += d;
    });
    CurrencyController::Add(kCoins, 3);
    CurrencyController::UnsubscribeGlobalCallback(id);
    // This change comes after the removal and is not heard, so the total stays at 3.
    CurrencyController::Add(kCoins, 3);
    EXPECT_EQ(heard, 3);
}

TEST_F(CurrencyTest, AStoredAmountBeyondThirtyTwoBitsIsBroughtIntoRange) {
    struct Row {
        const char* json;
        int amount;
    };
    // Amounts too large for an int stop at its limits. Text or a missing field reads as -1 rather
    // than 0, which keeps it apart from a stored zero.
    for (Row r : {Row{R"({"amount": 12})", 12}, Row{R"({"amount": 5000000000})", INT_MAX},
                  Row{R"({"amount": -5000000000})", INT_MIN}, Row{R"({"amount": "many"})", -1}, Row{"{}", -1}})
        EXPECT_EQ(nlohmann::json::parse(r.json).get<Currency::Save>().amount, r.amount) << r.json;
}

TEST_F(CurrencyTest, APriceReadsAndChangesTheBalance) {
    CurrencyController::Init(database);
    CurrencyAmount price{kCoins, 1500};
    EXPECT_EQ(price.Currency(), CurrencyController::GetCurrency(kCoins));
    // The formatted price shortens thousands, while the text with the icon keeps the plain number.
    EXPECT_EQ(price.FormattedPrice(), "1.5K");
    EXPECT_EQ(price.GetTextWithIcon(), "<sprite name=Coins>1500");
    EXPECT_FALSE(price.EnoughMoneyOnBalance());
    // 250 + 1500 = 1750 covers the price, and taking it off again brings the balance back to 250.
    price.AddToBalance();
    EXPECT_TRUE(price.EnoughMoneyOnBalance());
    price.SubstractFromBalance();
    EXPECT_EQ(CurrencyController::Get(kCoins), 250);
    EXPECT_EQ(CurrencyController::GetCurrency(kCoins)->AmountFormatted(), "250");
}

}  // namespace

namespace {

TEST_F(CurrencyTest, TheShippedDatabaseGivesCoinsTheirIconSoundsAndCloud) {
    engine::ui::RegisterSpriteAssets();
    // The type is registered before the file that uses it is loaded, and FinishLoading comes
    // before the first look-up.
    engine::AssetDatabase::RegisterType<CurrencyDatabase>("CurrencyDatabase");
    engine::ClipLibrary::SetFolder(std::string(HOLDOUT_SOURCE_DIR) + "/content/audio");
    engine::AssetDatabase::LoadDirectory(std::string(HOLDOUT_SOURCE_DIR) + "/content/sprites");
    engine::AssetDatabase::LoadFile(std::string(HOLDOUT_SOURCE_DIR) + "/content/data/currency/CurrencyDatabase.json");
    engine::AssetDatabase::FinishLoading();
    auto* shipped = engine::AssetDatabase::Get<CurrencyDatabase>("CurrencyDatabase");
    // The checks that stop the test come before each use of the pointer or element they guard.
    ASSERT_NE(shipped, nullptr);
    ASSERT_EQ(shipped->currencies.size(), 1u);
    const Currency& coins = shipped->currencies[0];
    EXPECT_EQ(coins.currencyType, kCoins);
    ASSERT_TRUE(coins.icon);
    EXPECT_EQ(coins.icon->name(), "coin");
    EXPECT_TRUE(coins.floatingCloud.addToCloud);
    for (const auto& clip : {coins.data.dropPickupSound, coins.floatingCloud.appearAudioClip,
                             coins.floatingCloud.collectAudioClip}) {
        ASSERT_TRUE(clip);
        EXPECT_FALSE(clip->silent()) << clip->name();
    }
    EXPECT_FALSE(engine::Log::Contains("CurrencyDatabase", engine::LogLevel::Error));
}

TEST_F(CurrencyTest, ADatabaseNamingAMissingIconSaysWhichFieldAndGoesOn) {
    engine::AssetDatabase::RegisterType<CurrencyDatabase>("CurrencyDatabase");
    // Two faults in one text: an icon that does not exist, and a number where a currency object
    // belongs.
    engine::AssetDatabase::LoadText(
        R"({"type": "CurrencyDatabase", "name": "Broken", "currencies": [{"icon": "nope", "defaultAmount": 3}, 7]})",
        "broken.json");
    engine::AssetDatabase::FinishLoading();
    auto* broken = engine::AssetDatabase::Get<CurrencyDatabase>("Broken");
    ASSERT_NE(broken, nullptr);
    // The number is dropped, while the entry with the unknown icon is kept with a null icon and
    // its default amount.
    ASSERT_EQ(broken->currencies.size(), 1u);
    EXPECT_FALSE(broken->currencies[0].icon);
    // The message leads to the exact spot: file, asset, position in the list and field.
    EXPECT_TRUE(engine::Log::Contains("broken.json: Broken.currencies[0].icon: no sprite named \"nope\""));
    CurrencyController::Init(broken);
    // The entry names no type, yet it is found under kCoins and starts with its default of 3.
    EXPECT_EQ(CurrencyController::Get(kCoins), 3);
}

}  // namespace
