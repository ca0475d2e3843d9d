// What the loot puts on a raid map: the containers (crates with their lids, cabinets, bodies) and the
// working parts of the houses the map builds (shell and interior, doors that open the way, keys, the
// enemies of the first opening).
#include <algorithm>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/DataLibrary.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/fx/Outline.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/UI.hpp"
#include "loot/Loot.hpp"
#include "loot/LootData.hpp"
#include "raid/inventory/InventoryItem.hpp"
#include "raid/trophy/HouseSet.hpp"
#include "raid/trophy/House_Door.hpp"
#include "raid/trophy/TrophyLook.hpp"
#include "raid/trophy/Trophy_Box.hpp"
#include "raids/RaidColliders.hpp"
#include "raids/RaidLook.hpp"
#include "ui/Widgets.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr float kLidHeight = 0.12f;
constexpr float kDoorSwing = 100.0f;     // degrees the door turns about its hinge
constexpr float kDoorOpenSeconds = 0.6f;
constexpr float kOutlineWidth = 3.0f;

int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

// Null when the item data is not loaded; both callers test for that before they look up a title.
engine::DataLibrary* Items() { return engine::AssetDatabase::TryGet<engine::DataLibrary>("MainData"); }

// A null result is no failure for the caller: MakeContainer takes it and builds from the default
// kind instead.
const LootContainerKind* KindOf(const std::string& kind) {
    const LootContainerKind* found = engine::AssetDatabase::TryGet<LootContainerKind>("loot." + kind);
    if (!found) engine::Log::Error("[Loot] No container kind \"" + kind + "\"; a plain crate stands there");
    return found;
}

// The short label over a container, leaning back like the map's other labels.
void Label(Transform* parent, const std::string& text, float height) {
    // The text is laid out on a 200 by 60 canvas and shrunk by 0.01, so it covers 2 by 0.6 units
    // in the world while the font size of 40 stays in canvas units.
    GameObject* go = engine::ui::CreateUIObject("Label", parent);
    go->AddComponent<engine::ui::Canvas>()->renderMode = engine::ui::RenderMode::WorldSpace;
    engine::ui::RectOf(go)->SetSizeDelta({200.0f, 60.0f});
    go->transform()->SetLocalPosition({0.0f, height, 0.0f});
    go->transform()->SetLocalScale(Vector3(0.01f));
    go->transform()->SetRotation(engine::math::Euler(RaidLook::kLabelPitch, 0.0f, 0.0f));
    ui::Label(ui::Stretch("Text", go->transform()), text, 40.0f);
}

engine::Renderer* RendererOf(GameObject* block) {
    return block ? block->GetComponentInChildren<engine::Renderer>(true) : nullptr;
}

// A container of `kind` under `parent` at its local origin, its body standing on the ground.
Trophy* MakeContainer(Transform* parent, const LootContainerKind* kind, const std::string& label, EnemyTier tier,
                      const std::vector<std::string>& items) {
    // One shared default kind, built on first use, so `k` refers to a live object even when the
    // lookup failed: a crate of 1 x 0.8 x 1 without a lid, with 3 cells.
    static const LootContainerKind fallback;
    const LootContainerKind& k = kind ? *kind : fallback;
    GameObject* root = GameObject::Create("Container", parent);
    root->SetTag("Trophy");
    root->SetLayer(Layer("Interactable"));
    // Boxes are placed by their centre, so half the height lifts the bottom to the ground. This
    // box covers body and lid together, which is why the blocks below are sized to add up to
    // k.size.y.
    RaidColliders::Box(root, k.size, false, {0.0f, k.size.y * 0.5f, 0.0f});
    const std::string material = k.material.empty() ? RaidLook::ContainerMaterial(tier) : k.material;
    // The lid's thickness comes out of the body, not on top of it: a lidded kind 0.8 high gets a
    // body of 0.68 and a lid of 0.12.
    const float bodyHeight = k.lid ? k.size.y - kLidHeight : k.size.y;
    GameObject* body = RaidLook::BlockLocal("Body", root->transform(), {0.0f, bodyHeight * 0.5f, 0.0f},
                                            {k.size.x, bodyHeight, k.size.z}, material, Layer("Interactable"), false);

    Trophy* trophy = nullptr;
    if (k.lid) {
        auto* box = root->AddComponent<Trophy_Box>();
        // The lid turns about its back edge.
        GameObject* hinge = GameObject::Create("BoxCap", root->transform());
        // The hinge sits on the body's top back edge and the lid is pushed forward by half the
        // depth, so that it lies centred over the body when closed. With a depth of 1 the hinge is
        // at z -0.5 and the lid's centre at +0.5 from it, which is 0 on the container.
        hinge->transform()->SetLocalPosition({0.0f, bodyHeight, -k.size.z * 0.5f});
        RaidLook::BlockLocal("Lid", hinge->transform(), {0.0f, kLidHeight * 0.5f, k.size.z * 0.5f},
                             {k.size.x * 1.02f, kLidHeight, k.size.z * 1.02f}, "loot.lid", Layer("Interactable"),
                             false);
        box->BoxCap = hinge->transform();
        box->OpenAudio = engine::ClipLibrary::Get("Trophy_Box.OpenAudio");
        auto* outline = root->AddComponent<engine::Outline>();
        outline->width = kOutlineWidth;
        // The outline starts switched off; the box receives the reference to it on the next line.
        outline->SetEnabled(false);
        box->_BoxOutlinable = outline;
        trophy = box;
    } else {
        trophy = root->AddComponent<Trophy>();
    }
    trophy->Tier = tier;
    trophy->IsTier = k.IsTier;
    trophy->Capacity = k.Capacity;
    trophy->Legendary_lv = k.Legendary_lv;
    trophy->Rare_lv = k.Rare_lv;
    trophy->Refine_lv = k.Refine_lv;
    trophy->FixedItemProb = k.FixedItemProb;
    engine::DataLibrary* library = Items();
    // A copy, because the kind is a shared asset: the items of this one placement are added after
    // the kind's own and must not reach other containers. A title named in both lists goes in
    // twice.
    std::vector<std::string> fixed = k.FixedItems;
    fixed.insert(fixed.end(), items.begin(), items.end());
    for (const std::string& title : fixed) {
        // A title that is not found is logged and skipped, and the container is still built with
        // the rest. Without the item library this happens for every title.
        const InventoryItem* item = library ? library->GetByTitle<InventoryItem>(title) : nullptr;
        if (item)
            trophy->FixedItems.push_back(item);
        else
            engine::Log::Error("[Loot] A container names the item \"" + title + "\", which does not exist");
    }
    auto* look = root->AddComponent<TrophyLook>();
    look->_Trophy = trophy;
    // Only the body's renderer is handed over, so the lid is not part of what TrophyLook is given.
    look->Renderers.emplace_back(RendererOf(body));
    // A label given by the placement wins over the kind's own. It floats 0.55 above the top, so at
    // 1.35 for a container 0.8 high.
    Label(root->transform(), label.empty() ? k.label : label, k.size.y + 0.55f);
    return trophy;
}

GameObject* BuildTrophyBody(Transform* parent) {
    // Goes through the same path as the placed containers, with the regular tier and no extra
    // items; whatever fixed items the "body" kind lists still apply.
    Trophy* body = MakeContainer(parent, KindOf("body"), "", EnemyTier::Regular, {});
    body->gameObject()->SetName(kTrophyBodyTemplate);
    return body->gameObject();
}

// Looks at direct children only and returns the first match, or null when there is none.
Transform* ChildNamed(Transform* parent, const std::string& name) {
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->gameObject()->name() == name) return parent->GetChild(i);
    return nullptr;
}

// The door block the map built becomes a door: its collider on the obstacle layer (cut out of the
// navigation mesh while it stands), its panel on a hinge at one edge.
House_Door* MakeDoor(GameObject* block, HouseSet* house) {
    auto* collider = block->GetComponent<engine::BoxCollider>();
    Transform* panel = ChildNamed(block->transform(), "Mesh");
    // Both parts are checked before anything is changed, so a block lacking its box collider or
    // its "Mesh" child stays exactly as the map built it and gets no House_Door.
    if (!collider || !panel) return nullptr;
    block->SetLayer(Layer("Obstacle"));
    const Vector3 size = collider->size();
    // The longer horizontal side is the door's width, and the hinge goes to its negative end. A
    // door of 2 x 0.2 along x gets its hinge at x = -1; equal sides count as along x.
    const bool alongX = size.x >= size.z;
    GameObject* hinge = GameObject::Create("Hinge", block->transform());
    hinge->SetLayer(Layer("Obstacle"));
    hinge->transform()->SetLocalPosition(alongX ? Vector3(-size.x * 0.5f, 0, 0) : Vector3(0, 0, -size.z * 0.5f));
    // The hinge must be in place before the panel joins it. The panel keeps its place in the
    // world, so it ends up half a width away from the hinge and turns about its edge rather than
    // its middle.
    panel->SetParent(hinge->transform(), true);

    auto* door = block->AddComponent<House_Door>();
    // The collider stays on the block and not on the hinge, so turning the hinge moves the panel
    // alone.
    door->OpenCollider = collider;
    door->Door = hinge->transform();
    door->DoorRotate = {0.0f, kDoorSwing, 0.0f};
    door->DoorOpenTime = kDoorOpenSeconds;
    door->_HouseSet = house;
    door->Open = engine::ClipLibrary::Get("House_Door.Open");
    door->Open_Lock = engine::ClipLibrary::Get("House_Door.Open_Lock");
    auto* outline = block->AddComponent<engine::Outline>();
    outline->width = kOutlineWidth;
    outline->SetEnabled(false);
    door->Outlinable = outline;
    return door;
}

}  // namespace

void RegisterTrophyBodyTemplate() { engine::Templates::Register(kTrophyBodyTemplate, BuildTrophyBody); }

Trophy* BuildLootContainer(Transform* map, const MapContainer& placement) {
    Trophy* trophy = MakeContainer(map, KindOf(placement.kind), placement.label, placement.tier, placement.items);
    GameObject* go = trophy->gameObject();
    go->SetName("Container " + placement.kind);
    // Map positions are flat: their y becomes the world's z, and the height is 0. A placement at
    // (3, 7) turned by 90 stands at (3, 0, 7), turned 90 degrees about the vertical axis.
    go->transform()->SetPositionAndRotation({placement.position.x, 0.0f, placement.position.y},
                                            engine::math::Euler(0.0f, placement.rotation, 0.0f));
    return trophy;
}

// Finds the map's pieces by the names of the house's direct children, so the map must have built
// them before this runs. The blocks added here are called "Interior" and "Shade", names the later
// searches do not look for.
HouseSet* DressHouse(GameObject* house, const MapHouse& placement) {
    Transform* t = house->transform();
    const float w = placement.size.x, d = placement.size.y, h = RaidMapLayout::kWallHeight;
    const float th = RaidMapLayout::kWallThickness;
    house->SetLayer(Layer("Trigger"));
    // Covers the whole footprint up to wall height, walls included, with its bottom on the ground.
    RaidColliders::Box(house, {w, h, d}, true, {0.0f, h * 0.5f, 0.0f});
    auto* set = house->AddComponent<HouseSet>();
    if (Transform* roof = ChildNamed(t, "Roof"))
        set->OutMode = roof->gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    // Narrowed by a wall's thickness on both sides to fit between the walls. Its top is at 0.02,
    // above the 0.01 top of the shade below, so the floor covers the shade where the two overlap.
    GameObject* floor = RaidLook::BlockLocal("Interior", t, {0.0f, 0.01f, 0.0f}, {w - 2 * th, 0.02f, d - 2 * th},
                                             "loot.house.floor", Layer("Default"), false);
    set->InMode = floor->GetComponentInChildren<engine::MeshRenderer>(true);

    // The roof's shade on the ground, away from the sun.
    GameObject* shade = RaidLook::BlockLocal("Shade", t, {w * 0.12f, 0.005f, -d * 0.16f}, {w, 0.01f, d},
                                             "loot.house.shade", Layer("Default"), false);
    // Without an "Inside" child the shade block still lies there, but no House_InShadow holds it
    // and InShadow is not set.
    if (Transform* inside = ChildNamed(t, "Inside")) {
        auto* shadow = inside->gameObject()->AddComponent<House_InShadow>();
        shadow->Shadows.emplace_back(shade);
        set->InShadow = shadow;
    }

    if (!placement.key.empty()) {
        engine::DataLibrary* library = Items();
        // A missing library and an unknown title both end as a null key and are logged below; an
        // empty key name is the normal case of a house without a lock and logs nothing.
        set->Key = library ? library->GetByTitle<InventoryItem_key>(placement.key) : nullptr;
        if (!set->Key)
            engine::Log::Error("[Loot] The house " + placement.name + " names the key \"" + placement.key +
                               "\", which does not exist; it stays unlocked");
    }
    // MakeDoor adds its hinge under the door block, not under the house, so the child count and
    // the indices stay valid while this loop runs.
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* child = t->GetChild(i)->gameObject(); child->name() == "Door") MakeDoor(child, set);

    set->RefreshType = placement.refreshType;
    set->EnemyTypes = placement.enemyKinds;
    // Counts spawn points only, not children, because eliteSpawns numbers them that way. With the
    // children Roof, EnemySpawn, Door, EnemySpawn and eliteSpawns {1}, the last child is point 1
    // and becomes the elite one.
    int point = 0;
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (child->gameObject()->name() != "EnemySpawn") continue;
        EnemyRefreshData& spawn = set->EnemyRefreshDatas.emplace_back();
        spawn.transform = child;
        spawn.IsElite = std::find(placement.eliteSpawns.begin(), placement.eliteSpawns.end(), point) !=
                        placement.eliteSpawns.end();
        ++point;
    }
    return set;
}

}  // namespace content
