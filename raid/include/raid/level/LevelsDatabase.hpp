#pragma once
// Every world of the game's levels.
//
// Look-ups never fail on data: with no worlds, or no levels anywhere, they give none. A world index past
// the end wraps (so does one below zero); a level index outside its world gives a random level.
#include <vector>

#include "engine/assets/Asset.hpp"
#include "raid/level/LevelData.hpp"
#include "raid/level/WorldData.hpp"

class LevelsDatabase : public engine::Asset {
public:
    void Read(engine::AssetReader& reader) override;
    void OnLoaded() override;

    void Init();
    WorldData* GetWorld(int index) const;
    LevelData* GetLevel(int worldIndex, int levelIndex) const;
    // A uniformly random world that has levels, then a uniformly random level of it; none when no world
    // has a level.
    LevelData* GetRandomLevel() const;
    bool DoesNextLevelExist(int worldIndex, int levelIndex) const;
    int GetWorldsAmount() const { return int(worlds.size()); }

    const std::vector<WorldData*>& Worlds() const { return worlds; }

    std::vector<WorldData*> worlds;

private:
    std::vector<engine::AssetRef<WorldData>> worldRefs_;
};
