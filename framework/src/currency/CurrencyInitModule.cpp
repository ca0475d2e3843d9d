/*
 * Connects the currency database referenced in an asset to CurrencyController, which is
 * initialised with it when CreateComponent runs.
 */
#include "framework/currency/CurrencyInitModule.hpp"

#include "engine/assets/AssetReader.hpp"
#include "framework/currency/CurrencyController.hpp"

namespace Corvane {

void CurrencyInitModule::Read(engine::AssetReader& reader) { reader.Ref("currenciesDatabase", currenciesDatabase); }

void CurrencyInitModule::CreateComponent() { CurrencyController::Init(currenciesDatabase.get()); }

}  // namespace Corvane
