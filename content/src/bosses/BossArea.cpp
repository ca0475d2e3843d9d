// The boss area of a raid map: the boss joins the map's room spawns, and two chests wait at its edge.
#include <cmath>

#include "bosses/BossContent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/core/Transform.hpp"
#include "raid/chest/AbstractChestBehavior.hpp"
#include "raid/level/MapRoom.hpp"
#include "raids/RaidLook.hpp"
#include "raids/RaidMapLayout.hpp"

namespace content {
namespace {

using engine::Vector3;

constexpr int kPatrolPoints = 3;
// With a radius of 10 the patrol points lie 4.5 from the centre, well inside the chests at 7.5.
constexpr float kPatrolShare = 0.45f;  // of the area's radius
constexpr float kChestShare = 0.75f;

DropData Reward(DropableItemType type, int amount) {
    DropData d;
    d.DropType = type;
    d.Amount = amount;
    return d;
}

// Places one chest at a world position and hands it the rewards. A missing template is logged and
// costs only this chest, so the rest of the area still gets built.
void PlaceChest(engine::Transform* parent, const char* name, Vector3 at, std::vector<DropData> rewards) {
    const engine::ObjectTemplate* prefab = engine::Templates::Find(name);
    if (!prefab) {
        engine::Log::Error(std::string("[Boss Area] There is no chest template ") + name);
        return;
    }
    engine::GameObject* go = engine::Instantiate(*prefab, parent);
    go->transform()->SetPosition(at);
    if (auto* chest = go->GetComponent<AbstractChestBehavior>()) chest->Init(std::move(rewards));
}

}  // namespace

// The order decides what a bad map still shows: the disc is laid before the kind is parsed, so an
// unknown kind leaves the disc but neither boss nor chests.
void BuildBossArea(engine::Transform* map, const MapBossArea& area, MapRoom* room) {
    engine::GameObject* root = engine::GameObject::Create("[BOSS AREA]", map);
    // The layout is flat: its y becomes the world's z, and the ground is at height 0.
    const Vector3 centre(area.position.x, 0.0f, area.position.y);
    root->transform()->SetPosition(centre);
    RaidLook::Disc("Area", root->transform(), 0.015f, area.radius, RaidLook::kBossArea);

    EnemyEntityData boss;
    if (!TryParseEnemyType(area.kind, boss.EnemyType)) {
        engine::Log::Error("[Boss Area] Unknown boss kind \"" + area.kind + "\"");
        return;
    }
    boss.Position = centre;
    if (boss.EnemyType == EnemyType::BossSniper)
        for (int i = 0; i < kPatrolPoints; ++i) {
            // Three points give 0, 120 and 240 degrees. With a radius of 10 the first is 4.5 along
            // x from the centre and the second about (-2.25, 0, 3.9).
            const float angle = float(i) * 2.0f * 3.14159265f / float(kPatrolPoints);
            boss.PathPoints.push_back(centre + area.radius * kPatrolShare * Vector3(std::cos(angle), 0.0f, std::sin(angle)));
        }
    // Only the spawn data is added here; no boss object is created. Without a room the boss is
    // left out, but the chests are still placed.
    if (room) room->enemyEntities.push_back(boss);

    const float edge = area.radius * kChestShare;
    PlaceChest(root->transform(), kStandardChestTemplate, centre + Vector3(edge, 0.0f, 0.0f),
               {Reward(DropableItemType::Currency, 60), Reward(DropableItemType::Heal, 30)});
    PlaceChest(root->transform(), kRewardedChestTemplate, centre + Vector3(-edge, 0.0f, 0.0f),
               {Reward(DropableItemType::Currency, 200)});
}

}  // namespace content
