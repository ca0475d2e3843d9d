/*
 * Loads a currency database and an init module from JSON text, and checks that running the module
 * puts the database's default amounts into the currency store.
 */
#include "CurrencyFixture.hpp"
#include "framework/currency/CurrencyInitModule.hpp"

using namespace Corvane;

namespace {

TEST_F(CurrencyTest, TheModuleFillsTheStoreFromItsDatabase) {
    // Both types are registered before the text is read, because its entries name their type only
    // by these strings.
    engine::AssetDatabase::RegisterType<CurrencyDatabase>("CurrencyDatabase");
    engine::AssetDatabase::RegisterType<CurrencyInitModule>("CurrencyInitModule");
    engine::AssetDatabase::LoadText(R"([
        {"type": "CurrencyDatabase", "name": "Db", "currencies": [{"currencyType": "Coins", "defaultAmount": 75}]},
        {"type": "CurrencyInitModule", "name": "Currencies", "currenciesDatabase": "Db"}])",
                                    "currency.json");
    engine::AssetDatabase::FinishLoading();
    auto* module = engine::AssetDatabase::Get<CurrencyInitModule>("Currencies");
    ASSERT_NE(module, nullptr);
    EXPECT_STREQ(module->ModuleName(), "Currencies");
    module->CreateComponent();
    EXPECT_EQ(CurrencyController::Get(kCoins), 75);
}

}  // namespace
