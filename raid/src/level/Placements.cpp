// Reading and hashing of the room placement records.
#include <functional>

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Math.hpp"
#include "raid/chest/ChestData.hpp"
#include "raid/chest/ChestEntityData.hpp"
#include "raid/level/CustomObjectData.hpp"
#include "raid/level/EnemyEntityData.hpp"
#include "raid/level/ItemEntityData.hpp"
#include "raid/level/RoomData.hpp"

namespace {

// Every overload ends here. The shifted copies of the seed make the result depend on order, so
// fields must be fed in a fixed sequence. With a seed of 0 the first step simply gives h plus the
// constant.
void Combine(size_t& seed, size_t h) { seed ^= h + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2); }
void Combine(size_t& seed, float v) { Combine(seed, std::hash<float>{}(v)); }
void Combine(size_t& seed, int v) { Combine(seed, std::hash<int>{}(v)); }
void Combine(size_t& seed, const engine::Vector3& v) {
    Combine(seed, v.x);
    Combine(seed, v.y);
    Combine(seed, v.z);
}
void Combine(size_t& seed, const engine::Quaternion& q) {
    Combine(seed, q.x);
    Combine(seed, q.y);
    Combine(seed, q.z);
    Combine(seed, q.w);
}

// The pose of a placement: "Position", "Rotation" as Euler degrees, "Scale".
void ReadPose(const engine::AssetReader& r, engine::Vector3& position, engine::Quaternion& rotation,
              engine::Vector3& scale) {
    r.Field("Position", position);
    engine::Vector3 euler{0.0f};
    // The file holds degrees while the record holds a quaternion. The rotation is converted only
    // when the field was read; otherwise a missing field would overwrite the existing rotation
    // with that of a zero euler.
    if (r.Field("Rotation", euler)) rotation = engine::math::Euler(euler);
    r.Field("Scale", scale);
}

template <class E>
void ReadEnumNumber(const engine::AssetReader& r, const char* key, E& out) {
    // Starts from the current value and writes back only after a successful read, so a missing key
    // leaves the enum as it was.
    int v = int(out);
    if (r.Field(key, v)) out = E(v);
}

}  // namespace

size_t EnemyEntityData::GetHashCode() const {
    size_t h = 0;
    Combine(h, int(EnemyType));
    Combine(h, Position);
    Combine(h, Rotation);
    Combine(h, Scale);
    Combine(h, int(IsElite));
    // Points are folded in one after another, so both their order and their number affect the
    // hash. An empty path adds nothing.
    for (const engine::Vector3& p : PathPoints) Combine(h, p);
    return h;
}

void EnemyEntityData::Read(const engine::AssetReader& r) {
    // Checked first because at() throws on a missing key. Without the key EnemyType keeps its
    // value.
    if (r.Has("EnemyType")) {
        const auto& v = r.json().at("EnemyType");
        // Two forms are accepted: an integer is cast directly, so 2 becomes EnemyType(2), and a
        // string is looked up by name. An unknown name, or another kind of value such as 1.5, is
        // reported as an error.
        if (v.is_number_integer())
            EnemyType = ::EnemyType(v.get<int>());
        else if (!v.is_string() || !TryParseEnemyType(v.get<std::string>(), EnemyType))
            r.Error("EnemyType", "expected an enemy type");
    }
    ReadPose(r, Position, Rotation, Scale);
    r.Field("IsElite", IsElite);
    r.Field("PathPoints", PathPoints);
}

size_t ItemEntityData::GetHashCode() const {
    size_t h = 0;
    Combine(h, Hash);
    Combine(h, Position);
    Combine(h, Rotation);
    Combine(h, Scale);
    return h;
}

void ItemEntityData::Read(const engine::AssetReader& r) {
    r.Field("Hash", Hash);
    ReadPose(r, Position, Rotation, Scale);
}

size_t CustomObjectData::GetHashCode() const {
    // The hash of the prefab string is itself the seed, and the pose is then folded onto it.
    size_t h = std::hash<std::string>{}(PrefabRef);
    Combine(h, Position);
    Combine(h, Rotation);
    Combine(h, Scale);
    return h;
}

void CustomObjectData::Read(const engine::AssetReader& r) {
    r.Field("PrefabRef", PrefabRef);
    ReadPose(r, Position, Rotation, Scale);
}

// IsInited is read below but takes no part in the hash, so two chests that differ only in that
// flag hash alike.
size_t ChestEntityData::GetHashCode() const {
    size_t h = 0;
    Combine(h, int(ChestType));
    Combine(h, int(RewardCurrency));
    Combine(h, RewardValue);
    Combine(h, DroppedCurrencyItemsAmount);
    Combine(h, Position);
    Combine(h, Rotation);
    Combine(h, Scale);
    return h;
}

void ChestEntityData::Read(const engine::AssetReader& r) {
    r.Field("IsInited", IsInited);
    // Both enums are read as numbers only, without the lookup by name that EnemyType has.
    ReadEnumNumber(r, "ChestType", ChestType);
    ReadEnumNumber(r, "RewardCurrency", RewardCurrency);
    r.Field("RewardValue", RewardValue);
    r.Field("DroppedCurrencyItemsAmount", DroppedCurrencyItemsAmount);
    ReadPose(r, Position, Rotation, Scale);
}

void ChestData::Read(const engine::AssetReader& r) {
    r.Field("prefab", prefab);
    ReadEnumNumber(r, "type", type);
}

void RoomData::Read(const engine::AssetReader& r) {
    r.Field("spawnPoint", spawnPoint);
    // Each element is appended as a default record that then reads itself in place, so fields
    // absent from the file keep their defaults. The lists are not cleared first: reading into a
    // RoomData that already has entries adds to them.
    r.Objects("enemyEntities", [this](engine::AssetReader& e, size_t) { enemyEntities.emplace_back().Read(e); });
    r.Objects("itemEntities", [this](engine::AssetReader& e, size_t) { itemEntities.emplace_back().Read(e); });
    r.Objects("chestEntities", [this](engine::AssetReader& e, size_t) { chestEntities.emplace_back().Read(e); });
    r.Objects("roomCustomObjects", [this](engine::AssetReader& e, size_t) { roomCustomObjects.emplace_back().Read(e); });
}
