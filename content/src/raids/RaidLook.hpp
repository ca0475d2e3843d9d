#pragma once
// The raid's look without art: flat-coloured primitives whose colours are Material assets of
// content/data/raid/look.json, and the lean of the labels over map objects.
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "raid/enemy/EnemyTier.hpp"

namespace content::RaidLook {

inline constexpr const char* kGround = "raid.ground";
inline constexpr const char* kWall = "raid.wall";
inline constexpr const char* kObstacle = "raid.obstacle";
inline constexpr const char* kHouseWall = "raid.house.wall";
inline constexpr const char* kRoof = "raid.roof";
inline constexpr const char* kEvacuation = "raid.evacuation";
inline constexpr const char* kBossArea = "raid.boss.area";
inline constexpr const char* kSky = "raid.sky";

// Labels over map objects lean back as far as the follow camera looks down, so they face it.
inline constexpr float kLabelPitch = 55.0f;

// The colour of a look material (white, logged, for a missing one).
engine::Color Color(const std::string& material);
// "raid.door." + the key's title, or "raid.door" without a key.
std::string DoorMaterial(const std::string& key);
// "raid.container.regular", ".elite" or ".boss".
std::string ContainerMaterial(EnemyTier tier);

// A box of `size` at world `position`: its mesh on a child, so that children of the box keep their scale,
// and, with `collider`, a box collider of the same size on the box itself.
engine::GameObject* Block(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                          engine::Vector3 size, engine::Quaternion rotation, const std::string& material, int layer,
                          bool collider);
// The same at a local position under `parent`, unrotated.
engine::GameObject* BlockLocal(const std::string& name, engine::Transform* parent, engine::Vector3 localPosition,
                               engine::Vector3 size, const std::string& material, int layer, bool collider);
// A flat disc of `radius` lying at local height `y`; no collider.
engine::GameObject* Disc(const std::string& name, engine::Transform* parent, float y, float radius,
                         const std::string& material);
// A primitive mesh on its own child object, scaled and tinted.
engine::GameObject* Shape(const std::string& name, engine::Transform* parent, int primitive,
                          engine::Vector3 localPosition, engine::Vector3 scale, const std::string& material);

}  // namespace content::RaidLook
