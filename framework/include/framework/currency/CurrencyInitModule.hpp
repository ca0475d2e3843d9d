#pragma once
// The start-up module of the currency store: { "type": "CurrencyInitModule", "currenciesDatabase": "..." }.
#include "engine/assets/Asset.hpp"
#include "framework/currency/Currency.hpp"
#include "framework/init/InitModule.hpp"

namespace Corvane {

class CurrencyInitModule final : public InitModule {
public:
    static constexpr RegisterModuleAttribute Registration{"Currencies", false, 0};

    const char* ModuleName() const override { return "Currencies"; }
    void Read(engine::AssetReader& reader) override;
    void CreateComponent() override;

    engine::AssetRef<CurrencyDatabase> currenciesDatabase;
};

}  // namespace Corvane
