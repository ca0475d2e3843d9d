#pragma once
// The raid's start-up module: initialises the game settings and the level service once per run, before
// any raid scene exists.
#include "engine/assets/Asset.hpp"
#include "framework/init/InitModule.hpp"
#include "raid/controllers/GameSettings.hpp"

class GameInitModule final : public Corvane::InitModule {
public:
    static constexpr Corvane::RegisterModuleAttribute Registration{"Game Settings", false, 0};

    const char* ModuleName() const override { return "Game Settings"; }
    void Read(engine::AssetReader& reader) override;
    void CreateComponent() override;

    engine::AssetRef<GameSettings> gameSettings;
};
