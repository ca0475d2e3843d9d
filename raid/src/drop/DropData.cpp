/*
 * Loads one drop record. Plain values are read at once, while the weapon and character are stored
 * as names and turned into pointers after loading, so both stay unresolved until the deferred step
 * has run.
 */
#include "raid/drop/DropData.hpp"

#include "engine/assets/AssetReader.hpp"
#include "raid/characters/CharacterData.hpp"
#include "raid/weapons/WeaponData.hpp"

namespace {

// A name looked up once loading has finished; the record must outlive the load.
template <class T>
void ReadAsset(const engine::AssetReader& reader, const char* key, T*& out) {
    std::string name;
    if (!reader.Field(key, name) || name.empty()) return;
    // The later step writes through this address, so the record must not move before then, for
    // example inside a vector that grows.
    T** target = &out;
    const std::string file = reader.file(), path = reader.path() + "." + key;
    engine::AssetDatabase::DeferResolve([target, name, file, path] {
        *target = engine::AssetDatabase::TryGet<T>(name);
        if (!*target) engine::Log::Error(file + ": " + path + ": no asset named \"" + name + "\" of the expected type");
    });
}

}  // namespace

void DropData::Read(const engine::AssetReader& reader) {
    // Starting from the current value keeps the default if the field is left unread.
    int type = int(DropType);
    reader.Field("DropType", type);
    DropType = DropableItemType(type);
    int currency = int(CurrencyType);
    reader.Field("CurrencyType", currency);
    CurrencyType = Corvane::CurrencyType(currency);
    ReadAsset(reader, "Weapon", Weapon);
    reader.Field("Amount", Amount);
    ReadAsset(reader, "Character", Character);
    reader.Field("Level", Level);
}
