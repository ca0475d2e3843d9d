// A raid map's scene, built from its layout (the editor's role): the map with its ground, walls, houses,
// containers and evacuation points; the raid's service object; the follow camera rig; the HUD canvas.
#include <cmath>
#include <map>
#include <memory>

#include "enemies/EnemyTemplates.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/DataLibrary.hpp"
#include "engine/core/LayerMask.hpp"
#include "engine/core/Log.hpp"
#include "engine/fx/Light.hpp"
#include "engine/fx/Lighting.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/UI.hpp"
#include "framework/floatingtext/FloatingTextController.hpp"
#include "framework/particles/ParticlesController.hpp"
#include "framework/pool/PoolSceneHolder.hpp"
#include "framework/ui/UIController.hpp"
#include "raid/balance/BalanceController.hpp"
#include "raid/camera/CameraController.hpp"
#include "raid/camerarig/CameraController.hpp"
#include "raid/characters/CharactersController.hpp"
#include "raid/control/AttackButtonBehavior.hpp"
#include "raid/control/Joystick.hpp"
#include "raid/controllers/GameController.hpp"
#include "raid/enemy/EnemyController.hpp"
#include "raid/experience/ExperienceController.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/level/MapRoom.hpp"
#include "raid/ui/game/UIGame.hpp"
#include "raid/weapons/WeaponsController.hpp"
#include "bosses/BossContent.hpp"
#include "loot/Loot.hpp"
#include "camp/CampStyle.hpp"
#include "raidend/RaidEnd.hpp"
#include "raids/RaidColliders.hpp"
#include "raids/RaidLook.hpp"
#include "raids/RaidMapLayout.hpp"
#include "raids/RaidScenes.hpp"
#include "templates/Templates.hpp"
#include "ui/Widgets.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

int Layer(const char* name) { return engine::LayerMask::NameToLayer(name); }

// Turns a layout pair into a world point, with `y` as the height above the ground's top.
Vector3 OnGround(Vector2 p, float y = 0.0f) { return {p.x, y, p.y}; }

// A short text floating over a map object, facing the camera's way (a small world canvas).
void WorldLabel(Transform* parent, const std::string& text, float height) {
    // Empty text builds nothing, not even an empty canvas.
    if (text.empty()) return;
    GameObject* go = engine::ui::CreateUIObject("Label", parent);
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::WorldSpace;
    engine::ui::RectTransform* rect = engine::ui::RectOf(go);
    rect->SetSizeDelta({240.0f, 70.0f});
    go->transform()->SetLocalPosition({0.0f, height, 0.0f});
    // At 0.01 the 240 by 70 canvas measures 2.4 by 0.7 in the parent's units. The parent must be
    // unscaled for this to hold, which is why boxes carry their scale on a mesh child.
    go->transform()->SetLocalScale(Vector3(0.01f));
    // The world rotation is set, not the local one, so the label keeps its lean towards the camera
    // however the parent is turned.
    go->transform()->SetRotation(engine::math::Euler(RaidLook::kLabelPitch, 0.0f, 0.0f));
    ui::Label(ui::Stretch("Text", go->transform()), text, 48.0f);
}

void BuildWalls(Transform* map, const std::vector<MapBox>& boxes, const char* name, const char* material) {
    // Positions are on the ground but a box is placed by its centre, so it is raised by half its
    // height: a wall 3 high has its centre at 1.5 and its foot at 0.
    for (const MapBox& b : boxes)
        RaidLook::Block(name, map, OnGround(b.position, b.size.y * 0.5f), b.size,
                        engine::math::Euler(0.0f, b.rotation, 0.0f), material, Layer("Obstacle"), true);
}

// Four walls around the house's outer rectangle, a door gap in the middle of one, the door in it (tinted
// by its key), the roof, the inside volume and the house enemies' spawn points; the loot's dressing then
// makes it a house (the door shuts the way on the navigation mesh until it opens).
void BuildHouse(Transform* map, const MapHouse& h) {
    GameObject* house = GameObject::Create("House " + h.name, map);
    // The house is moved before anything is put in it. The walls, door, roof and inside volume are
    // then placed in its local space, with the origin at the middle of the floor.
    house->transform()->SetPosition(OnGround(h.position));
    Transform* t = house->transform();
    const float w = h.size.x, d = h.size.y, hh = RaidMapLayout::kWallHeight, th = RaidMapLayout::kWallThickness;
    const float gap = RaidMapLayout::kDoorWidth;
    // One side of the outer rectangle: its centre on the floor, its full length, and whether it
    // runs along x (north and south) or along z (east and west).
    struct Side {
        const char* name;
        Vector3 centre;
        float length;
        bool alongX;
    };
    // Each centre is drawn in by half the wall's thickness, so the outer faces lie on the house's
    // stated size. With a depth of 8 and walls 0.4 thick, north is centred at z = 3.8 and its
    // outer face is at 4. All sides run the full length, so they overlap at the corners and leave
    // no opening there.
    const Side sides[] = {{"north", {0, 0, d * 0.5f - th * 0.5f}, w, true},
                          {"south", {0, 0, -d * 0.5f + th * 0.5f}, w, true},
                          {"east", {w * 0.5f - th * 0.5f, 0, 0}, d, false},
                          {"west", {-w * 0.5f + th * 0.5f, 0, 0}, d, false}};
    for (const Side& s : sides) {
        // Takes a centre on the floor and raises it by half the wall's height. It serves both
        // whole sides and the pieces beside a door.
        auto wall = [&](Vector3 centre, float length) {
            const Vector3 size = s.alongX ? Vector3(length, hh, th) : Vector3(th, hh, length);
            RaidLook::BlockLocal("Wall", t, centre + Vector3(0, hh * 0.5f, 0), size, RaidLook::kHouseWall,
                                 Layer("Obstacle"), true);
        };
        // The names are compared exactly, so doorSide must be one of the four lower-case names
        // above for the house to get a door.
        if (h.doorSide != s.name) {
            wall(s.centre, s.length);
            continue;
        }
        // What the gap leaves is split in two. A side of 10 with a gap of 2 gives pieces of 4,
        // centred 3 to either side of the middle, so they cover -5 to -1 and 1 to 5. The side must
        // be longer than the gap.
        const float piece = (s.length - gap) * 0.5f;
        const Vector3 along = s.alongX ? Vector3(1, 0, 0) : Vector3(0, 0, 1);
        wall(s.centre - along * (gap * 0.5f + piece * 0.5f), piece);
        wall(s.centre + along * (gap * 0.5f + piece * 0.5f), piece);
        // The door fills the gap's width but only 0.8 of the wall's height and half its thickness:
        // 2.4 high and 0.2 thick. Its centre at 0.4 of the wall's height, 1.2, puts its foot on
        // the floor.
        const Vector3 doorSize = s.alongX ? Vector3(gap, hh * 0.8f, th * 0.5f) : Vector3(th * 0.5f, hh * 0.8f, gap);
        GameObject* door = RaidLook::BlockLocal("Door", t, s.centre + Vector3(0, hh * 0.4f, 0), doorSize,
                                                RaidLook::DoorMaterial(h.key), Layer("Interactable"), true);
        door->SetTag("Door");
        // The height counts from the door's centre: 1.2 + 1.8 puts the label at 3, level with the
        // top of the walls. A door without a key shows the word for "door" instead of a key's
        // title.
        WorldLabel(door->transform(), h.key.empty() ? "门" : h.key, hh * 0.6f);
    }
    // Centred 0.1 above the walls and 0.2 thick, so it rests on their tops, and it reaches 0.15
    // past them on each side. It has no collider.
    RaidLook::BlockLocal("Roof", t, {0, hh + 0.1f, 0}, {w + 0.3f, 0.2f, d + 0.3f}, RaidLook::kRoof, Layer("Default"),
                         false);
    GameObject* inside = GameObject::Create("Inside", t);
    inside->SetLayer(Layer("Trigger"));
    inside->transform()->SetLocalPosition({0, hh * 0.5f, 0});
    // The volume stops at the walls' inner faces, a thickness in from either side: a house of 10
    // by 8 gives 9.2 by 7.2. Being a trigger, it does not block movement.
    RaidColliders::Box(inside, {w - 2 * th, hh, d - 2 * th}, true);
    for (Vector2 spawn : h.enemySpawns) {
        GameObject* point = GameObject::Create("EnemySpawn", t);
        // Spawn points are given in map coordinates, not relative to the house, so the world
        // position is set. As children they would still move with the house if it were moved
        // later.
        point->transform()->SetPosition(OnGround(spawn));
    }
    // Runs last, when the walls, door, roof, inside volume and spawn points are already children
    // of the house.
    DressHouse(house, h);
}

void BuildContainer(Transform* map, const MapContainer& c) { BuildLootContainer(map, c); }

// A green ring on the ground: a flat green disc with the ground's colour inside it.
void BuildEvacuation(Transform* map, const MapEvacuation& e, int index) {
    // The name counts from 1, so the entry at index 0 is "Evacuation 1".
    GameObject* root = GameObject::Create("Evacuation " + std::to_string(index + 1), map);
    root->transform()->SetPosition(OnGround(e.position));
    // Must come before the discs, which copy their parent's layer when they are made.
    root->SetLayer(Layer("Trigger"));
    RaidColliders::Sphere(root, e.radius, true);
    // The discs are 0.01 thick, so this one spans 0.015 to 0.025 and the inner one 0.025 to 0.035.
    // Lying one above the other and clear of the ground at 0, they do not fight for the same
    // surface. With a radius of 3 the inner disc reaches 2.46, which leaves a green band 0.54
    // wide. The outer edge matches the trigger's radius.
    RaidLook::Disc("Ring", root->transform(), 0.02f, e.radius, RaidLook::kEvacuation);
    RaidLook::Disc("Inner", root->transform(), 0.03f, e.radius * 0.82f, RaidLook::kGround);
    WorldLabel(root->transform(), "撤离点", 1.2f);
    AddEvacuationPoint(root, e.time);
}

GameObject* BuildMap(const RaidMapLayout& layout) {
    GameObject* map = GameObject::Create("[MAP]");
    Transform* t = map->transform();
    // The slab is 1 thick and centred at -0.5, so its top is at y = 0, the height OnGround()
    // gives. A size of 160 reaches from -80 to 80 on each axis.
    RaidLook::Block("Ground", t, {0, -0.5f, 0}, {layout.groundSize.x, 1.0f, layout.groundSize.y},
                    Quaternion(1, 0, 0, 0), RaidLook::kGround, Layer("Ground"), true);
    BuildWalls(t, layout.walls, "Wall", RaidLook::kWall);
    BuildWalls(t, layout.obstacles, "Obstacle", RaidLook::kObstacle);
    for (const MapHouse& house : layout.houses) BuildHouse(t, house);
    for (const MapContainer& container : layout.containers) BuildContainer(t, container);
    for (size_t i = 0; i < layout.evacuations.size(); ++i) BuildEvacuation(t, layout.evacuations[i], int(i));

    // The room carries what the raid needs from the map at run time. Its spawn point and enemies
    // are filled in before it is handed to BuildBossArea().
    auto* room = map->AddComponent<MapRoom>();
    room->spawnPoint = OnGround(layout.playerSpawn);
    room->enemyEntities = layout.enemies;
    BuildBossArea(t, layout.boss, room);
    return map;
}

// The follow camera's chain (rig root at the player, swing arm, camera root pushed back by the gun's
// reach) with the main camera at its end, carrying the inert template rig.
CameraRig::CameraController* BuildCameras(const RaidMapLayout& layout) {
    // Find()'s result is used unchecked, so the camera template must be registered before a raid
    // scene is built. The same holds for the joystick and attack button templates in
    // BuildCanvas().
    GameObject* rig = engine::Instantiate(*engine::Templates::Find(kFollowCameraTemplate));
    // The rig starts at the same point as the room's spawnPoint, so the view opens on the player's
    // start.
    rig->transform()->SetPosition(OnGround(layout.playerSpawn));
    auto* follow = rig->GetComponent<Zarn::CameraController>();
    engine::GameObject* cameraObject = follow->MainCameraTransform->gameObject();
    auto* camera = cameraObject->GetComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    // The backdrop is one flat colour from the look materials. The sky set further down is for the
    // lighting, so changing one does not change the other.
    camera->backgroundColor = RaidLook::Color(RaidLook::kSky);
    camera->fieldOfView = 50.0f;

    auto* rigCamera = cameraObject->AddComponent<CameraRig::CameraController>();
    auto* gameplay = GameObject::Create("Gameplay Camera", cameraObject->transform())->AddComponent<CameraRig::VirtualCamera>();
    gameplay->cameraType = CameraRig::CameraType::Gameplay;
    // The gameplay camera has to be in this list as well as being a child of the main camera.
    rigCamera->virtualCameras.emplace_back(gameplay);

    // The raid's own daylight: the ambient colour would otherwise be whatever the camp's sky left.
    engine::SkyLook day;
    day.top = engine::Color(0.55f, 0.6f, 0.66f);
    day.horizon = engine::Color(0.72f, 0.74f, 0.76f);
    day.ground = engine::Color(0.36f, 0.36f, 0.34f);
    day.sunEulerAngles = {55.0f, -35.0f, 0.0f};
    // The sky is set before the refresh, so that the refresh works from the new colours.
    engine::Lighting::SetSky(day);
    engine::Lighting::RefreshEnvironment();
    GameObject* sun = GameObject::Create("Sun");
    // These angles repeat day.sunEulerAngles. Change both together, or the light and the sky's sun
    // will disagree.
    sun->transform()->SetRotation(engine::math::Euler(55.0f, -35.0f, 0.0f));
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->intensity = 1.0f;
    return rigCamera;
}

// The HUD canvas: its page controller with the HUD page and the toasts.
Corvane::UIController* BuildCanvas() {
    GameObject* canvas = camp_style::CampCanvas("Raid Canvas", 0);
    auto* controller = canvas->AddComponent<Corvane::UIController>();
    GameObject* page = ui::Stretch("UIGame", canvas->transform());
    page->AddComponent<engine::ui::Canvas>();
    page->AddComponent<engine::ui::GraphicRaycaster>();
    auto* hud = page->AddComponent<UIGame>();
    // The coins picked up in this raid, under the countdown: the top corners belong to the maps and the
    // found value.
    GameObject* coins = ui::Rect("Coins", page->transform(), {0.5f, 1.0f}, {-60.0f, -160.0f}, {240.0f, 64.0f});
    ui::Skin(ui::Panel(ui::Rect("Icon", coins->transform(), {0.0f, 0.5f}, {0.0f, 0.0f}, {56.0f, 56.0f}),
                       engine::Color::white(), false),
             "coin");
    hud->coinsText = ui::Label(ui::Rect("Amount", coins->transform(), {0.0f, 0.5f}, {70.0f, 0.0f}, {170.0f, 64.0f}),
                               "", 44.0f, engine::ui::TextAnchor::MiddleLeft);
    hud->coinsText->color = engine::Color(1.0f, 0.79f, 0.2f, 1.0f);
    // The joystick and the attack button are made under the HUD page, and the HUD keeps the
    // component found on each copy.
    hud->joystick = engine::Instantiate(*engine::Templates::Find(kJoystickTemplate), page->transform())
                        ->GetComponent<Joystick>();
    hud->attackButton = engine::Instantiate(*engine::Templates::Find(kAttackButtonTemplate), page->transform())
                            ->GetComponent<AttackButtonBehavior>();
    controller->_uiGame = hud;
    // The search display is given the page as its parent, the toasts the whole canvas, so toasts
    // are not built under the HUD page.
    BuildSearchHud(page->transform());
    BuildToastService(canvas->transform());
    return controller;
}

}  // namespace

// Map, cameras and canvas come first because GameController, added at the end, is handed a pointer
// to each of them.
void BuildRaidScene(const RaidMapLayout& layout) {
    GameObject* map = BuildMap(layout);
    CameraRig::CameraController* rig = BuildCameras(layout);
    Corvane::UIController* ui = BuildCanvas();
    BuildRaidHud(layout);

    GameObject::Create("Pools")->AddComponent<Corvane::PoolSceneHolder>();

    // The raid's service object: the inventory owner wakes first (-20), the bootstrap next (-10).
    GameObject* game = GameObject::Create("[GAME]");
    auto* inventory = game->AddComponent<InventoryManager>();
    // This is the library CheckDoorKeys() looks the keys up in. MainData and IsGame are set after
    // the component is added, so they must be in place before it wakes.
    inventory->MainData = engine::AssetDatabase::Get<engine::DataLibrary>("MainData");
    inventory->IsGame = true;
    auto* particles = game->AddComponent<Corvane::ParticlesController>();
    auto* floatingTexts = game->AddComponent<Corvane::FloatingTextController>();
    AddEnemyParticles(*particles);
    // Boss particles are appended one by one, so those added for the enemies stay in the list.
    for (const auto& particle : BossParticles()) particles->particles.push_back(particle);
    AddEnemyFloatingTexts(*floatingTexts);
    AddRaidEndFloatingTexts(*floatingTexts);
    game->AddComponent<ExperienceController>();
    game->AddComponent<WeaponsController>();
    game->AddComponent<CharactersController>();
    game->AddComponent<BalanceController>();
    game->AddComponent<EnemyController>();
    BuildLootBudgets(game, layout.map);
    // The bag screen is given the inventory, which by now has its library and its IsGame flag.
    BuildBagScreen(*inventory);
    // GameController's three references are set after it is added, so they too must be in place
    // before it wakes. A new reference it depends on belongs here, after the object it points to
    // has been built.
    auto* boot = game->AddComponent<GameController>();
    boot->uiController = ui;
    boot->cameraController = rig;
    boot->mapRoot = map;
}

}  // namespace content
