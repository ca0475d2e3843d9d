/*
 * Fills a RaidMapLayout from its asset data and lists the layouts that are loaded. Read() takes
 * the fields one by one; for each list it adds an empty entry and fills it in place, so values
 * that are not read keep the struct's defaults. Enemy positions become ground points in 3D here,
 * while the other positions stay as 2D pairs for the scene builder to convert.
 */
#include "raids/RaidMapLayout.hpp"

#include <algorithm>
#include <map>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "raid/inventory/MapInfo.hpp"

namespace content {
namespace {

// The pair's second number becomes z, not y: [3, -5] gives (3, 0, -5).
engine::Vector3 OnGround(engine::Vector2 p) { return {p.x, 0.0f, p.y}; }

void ReadBox(const engine::AssetReader& r, MapBox& box) {
    r.Field("position", box.position);
    r.Field("size", box.size);
    r.Field("rotation", box.rotation);
}

void ReadTier(const engine::AssetReader& r, EnemyTier& tier) {
    static const std::map<std::string, EnemyTier> names{
        {"Regular", EnemyTier::Regular}, {"Elite", EnemyTier::Elite}, {"Boss", EnemyTier::Boss}};
    r.Enum("tier", tier, names);
}

}  // namespace

void RaidMapLayout::Read(engine::AssetReader& reader) {
    reader.Field("map", map);
    reader.Field("groundSize", groundSize);
    reader.Field("playerSpawn", playerSpawn);
    // Entries are appended and nothing is cleared first, so Read() expects a fresh layout. The
    // reference from emplace_back() is good only until the list grows again, so it is used at once
    // and not kept.
    reader.Objects("walls", [this](engine::AssetReader& r, size_t) { ReadBox(r, walls.emplace_back()); });
    reader.Objects("obstacles", [this](engine::AssetReader& r, size_t) { ReadBox(r, obstacles.emplace_back()); });
    reader.Objects("houses", [this](engine::AssetReader& r, size_t) {
        MapHouse& h = houses.emplace_back();
        r.Field("name", h.name);
        r.Field("position", h.position);
        r.Field("size", h.size);
        r.Field("doorSide", h.doorSide);
        r.Field("key", h.key);
        r.Field("enemySpawns", h.enemySpawns);
        r.Field("refreshType", h.refreshType);
        std::vector<std::string> kinds;
        r.Field("enemyKinds", kinds);
        // An unknown kind is reported and left out, and the remaining kinds of the house are still
        // taken.
        for (const std::string& kind : kinds)
            if (EnemyType type; TryParseEnemyType(kind, type))
                h.enemyKinds.push_back(type);
            else
                r.Error("enemyKinds", "unknown enemy kind \"" + kind + "\"");
        r.Field("eliteSpawns", h.eliteSpawns);
    });
    reader.Objects("containers", [this](engine::AssetReader& r, size_t) {
        MapContainer& c = containers.emplace_back();
        r.Field("kind", c.kind);
        r.Field("label", c.label);
        ReadTier(r, c.tier);
        r.Field("position", c.position);
        r.Field("rotation", c.rotation);
        r.Field("items", c.items);
    });
    reader.Objects("evacuations", [this](engine::AssetReader& r, size_t) {
        MapEvacuation& e = evacuations.emplace_back();
        r.Field("position", e.position);
        r.Field("radius", e.radius);
        // The value must pass the test: 5 is accepted, while 0 or a negative time is refused with
        // the message.
        r.Field("time", e.time, [](float v) { return v > 0.0f; }, "an evacuation time must be above 0");
    });
    reader.Objects("enemies", [this](engine::AssetReader& r, size_t) {
        EnemyEntityData& e = enemies.emplace_back();
        std::string kind;
        // Parsed only when the field was read. Unlike in a house, an unknown kind is reported but
        // the enemy's entry stays in the list.
        if (r.Field("kind", kind) && !TryParseEnemyType(kind, e.EnemyType)) r.Error("kind", "unknown enemy kind");
        r.Field("elite", e.IsElite);
        engine::Vector2 at{0.0f};
        r.Field("position", at);
        e.Position = OnGround(at);
        std::vector<engine::Vector2> patrol;
        r.Field("patrol", patrol);
        for (engine::Vector2 p : patrol) e.PathPoints.push_back(OnGround(p));
    });
    reader.Object("boss", [this](engine::AssetReader& r) {
        r.Field("position", boss.position);
        r.Field("radius", boss.radius);
        r.Field("kind", boss.kind);
    });
}

// The pointers do not own the layouts. They come in the database's order, and RegisterRaidScenes()
// looks them up by map title.
std::vector<const RaidMapLayout*> RaidMapLayouts() {
    std::vector<const RaidMapLayout*> out;
    for (RaidMapLayout* layout : engine::AssetDatabase::GetAll<RaidMapLayout>()) out.push_back(layout);
    return out;
}

}  // namespace content
