/*
 * Reads levels, worlds and their database from assets and finds levels and items for the level
 * flow. Read takes in the fields and references, and OnLoaded turns the references into plain
 * pointers, leaving out empty ones. LevelsDatabase::Init then gives each level its world and
 * indexes the items by hash, so it has to run before either is used. Item pools exist only between
 * LoadWorld and UnloadWorld.
 */
#include "raid/level/LevelsDatabase.hpp"

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "framework/pool/PoolManager.hpp"
#include "raid/level/LevelTypeSettings.hpp"
#include "raid/weapons/WeaponData.hpp"

// ---------------------------------------------------------------- levels

void LevelData::Read(engine::AssetReader& reader) {
    // "type" names the asset's own type, so the level's type is read from "levelType".
    int t = int(type);
    if (reader.Field("levelType", t)) type = LevelType(t);
    reader.Objects("rooms", [this](engine::AssetReader& r, size_t) { rooms.emplace_back().Read(r); });
    reader.Field("xpAmount", xpAmount);
    reader.Field("requiredUpg", requiredUpg);
    reader.Field("enemiesLevel", enemiesLevel);
    reader.Field("hasCharacterSuggestion", hasCharacterSuggestion);
    reader.Field("healSpawnPercent", healSpawnPercent);
    // Drop records keep references by name that resolve later: reserve so none of them moves.
    if (reader.Has("dropData") && reader.json().at("dropData").is_array())
        dropData.reserve(reader.json().at("dropData").size());
    reader.Objects("dropData", [this](engine::AssetReader& r, size_t) { dropData.emplace_back().Read(r); });
    reader.Refs("specialBehaviours", behaviourRefs_);
}

void LevelData::OnLoaded() {
    specialBehaviours.clear();
    for (const auto& ref : behaviourRefs_)
        if (ref) specialBehaviours.push_back(ref.get());
}

// Defines a LevelData method that passes the hook to each special behaviour in list order. A new
// hook needs a line below and a method of the same name in LevelSpecialBehaviour.
#define FORWARD(hook) \
    void LevelData::hook() { \
        for (LevelSpecialBehaviour* b : specialBehaviours) b->hook(); \
    }
FORWARD(OnLevelInitialised)
FORWARD(OnLevelLoaded)
FORWARD(OnLevelUnloaded)
FORWARD(OnLevelStarted)
FORWARD(OnLevelFailed)
FORWARD(OnLevelCompleted)
FORWARD(OnRoomEntered)
FORWARD(OnRoomLeaved)
#undef FORWARD

int LevelData::GetChestsAmount(bool includeRewarded) const {
    // Counts inited chests only. Without the rewarded ones, the result is the number of chests
    // that take a part of the split coins.
    int n = 0;
    for (const RoomData& room : rooms)
        for (const ChestEntityData& chest : room.chestEntities)
            if (chest.IsInited && (includeRewarded || chest.ChestType != LevelChestType::Rewarded)) ++n;
    return n;
}

int LevelData::GetCoinsReward() const {
    // Only the first coin entry counts, the same one whose amount is split between the rooms.
    for (const ::DropData& d : dropData)
        if (d.IsCoins()) return d.Amount;
    return 0;
}

std::vector<WeaponData*> LevelData::GetCardsReward() const {
    std::vector<WeaponData*> cards;
    // Returns one pointer per card, so an amount of 3 lists the weapon three times. Weapons with
    // an upgrade level above zero give none.
    for (const ::DropData& d : dropData)
        if (d.DropType == DropableItemType::WeaponCard && d.Weapon && d.Weapon->UpgradeLevel() <= 0)
            for (int i = 0; i < d.Amount; ++i) cards.push_back(d.Weapon);
    return cards;
}

void LevelTypeSettings::Read(const engine::AssetReader& reader) {
    int t = int(levelType);
    if (reader.Field("levelType", t)) levelType = LevelType(t);
    reader.Field("previewObject", previewObject);
}

// ---------------------------------------------------------------- world items

void LevelItem::Read(const engine::AssetReader& reader) {
    reader.Field("prefab", prefab);
    reader.Field("hash", hash);
    int t = int(type);
    if (reader.Field("type", t)) type = LevelItemType(t);
}

void LevelItem::OnWorldLoaded() {
    // Drops a pool left from an earlier load, so loading twice does not leave the old one
    // registered.
    OnWorldUnloaded();
    const engine::ObjectTemplate* tmpl = engine::Templates::Find(prefab);
    // Without a template the item simply has no pool.
    if (!tmpl) return;
    pool = std::make_unique<Corvane::Pool>(*tmpl, "WorldItem_" + tmpl->name);
}

void LevelItem::OnWorldUnloaded() {
    if (!pool) return;
    // The manager needs a pool that still exists, so it is told before the pointer is reset.
    Corvane::PoolManager::DestroyPool(pool.get());
    pool.reset();
}

// ---------------------------------------------------------------- worlds

void WorldData::Read(engine::AssetReader& reader) {
    reader.Field("previewSprite", previewSprite);
    reader.Field("uniqueWorldMusicClip", uniqueWorldMusicClip);
    int t = int(worldType);
    if (reader.Field("worldType", t)) worldType = WorldType(t);
    reader.Refs("levels", levelRefs_);
    reader.Objects("items", [this](engine::AssetReader& r, size_t) { items.emplace_back().Read(r); });
    reader.Objects("roomEnvPresets", [this](engine::AssetReader& r, size_t) {
        // The reference points into the vector and holds only until the next preset is added; the
        // nested reads below finish before that.
        RoomEnvironmentPreset& p = roomEnvPresets.emplace_back();
        r.Field("name", p.name);
        r.Objects("itemEntities", [&p](engine::AssetReader& e, size_t) { p.itemEntities.emplace_back().Read(e); });
        r.Field("spawnPos", p.spawnPos);
        r.Field("exitPointPos", p.exitPointPos);
    });
    reader.Objects("worldCustomObjects",
                   [this](engine::AssetReader& r, size_t) { worldCustomObjects.emplace_back().Read(r); });
}

void WorldData::OnLoaded() {
    levels.clear();
    for (const auto& ref : levelRefs_)
        if (ref) levels.push_back(ref.get());
}

void WorldData::Init() {
    for (LevelData* level : levels) level->world = this;
    // The index holds addresses of elements in items, so that list must not grow after Init.
    // Emptying it first allows Init to run again without reporting each hash as a duplicate.
    itemsDisctionary.clear();
    for (LevelItem& item : items)
        if (!itemsDisctionary.emplace(item.hash, &item).second)
            engine::Log::Error("[Levels]: World '" + name() + "' lists the item hash " + std::to_string(item.hash) +
                               " twice; the first one is kept");
}

void WorldData::LoadWorld() {
    for (LevelItem& item : items) item.OnWorldLoaded();
}

void WorldData::UnloadWorld() {
    for (LevelItem& item : items) item.OnWorldUnloaded();
}

LevelItem* WorldData::GetLevelItem(int hash) {
    // Uses find because operator[] would add an empty entry for an unknown hash.
    auto it = itemsDisctionary.find(hash);
    return it == itemsDisctionary.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- database

void LevelsDatabase::Read(engine::AssetReader& reader) { reader.Refs("worlds", worldRefs_); }

void LevelsDatabase::OnLoaded() {
    worlds.clear();
    for (const auto& ref : worldRefs_)
        if (ref) worlds.push_back(ref.get());
}

void LevelsDatabase::Init() {
    for (WorldData* w : worlds) w->Init();
}

WorldData* LevelsDatabase::GetWorld(int index) const {
    if (worlds.empty()) return nullptr;
    const int n = int(worlds.size());
    // Wraps in both directions: with 3 worlds, index 3 gives world 0 and index -1 gives world 2.
    // The check above keeps the remainder from dividing by zero.
    return worlds[size_t(((index % n) + n) % n)];
}

LevelData* LevelsDatabase::GetLevel(int worldIndex, int levelIndex) const {
    // Unlike the world, the level index does not wrap. Outside the world's list a random level
    // from any world is returned, and null only when no world has levels.
    if (WorldData* w = GetWorld(worldIndex); w && levelIndex >= 0 && size_t(levelIndex) < w->levels.size())
        return w->levels[size_t(levelIndex)];
    return GetRandomLevel();
}

LevelData* LevelsDatabase::GetRandomLevel() const {
    // Only worlds that have levels can be drawn, so the draw always ends.
    std::vector<WorldData*> withLevels;
    for (WorldData* w : worlds)
        if (w && !w->levels.empty()) withLevels.push_back(w);
    if (withLevels.empty()) return nullptr;
    // Passes the size as the upper bound, relying on Range to leave that value out.
    WorldData* w = withLevels[size_t(engine::Random::Range(0, int(withLevels.size())))];
    return w->levels[size_t(engine::Random::Range(0, int(w->levels.size())))];
}

bool LevelsDatabase::DoesNextLevelExist(int worldIndex, int levelIndex) const {
    WorldData* w = GetWorld(worldIndex);
    // Looks only inside the given world: with 3 levels, index 1 has a next one and index 2 does
    // not, and IncreaseLevelInSave then moves to the next world.
    return w && levelIndex + 1 >= 0 && size_t(levelIndex + 1) < w->levels.size();
}
