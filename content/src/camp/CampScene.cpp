// Scene 1, the base camp: the inventory, the camp around its bonfire with the player's figure, the day
// and night skies, the preview model's studio out of sight, and the camp canvas with its screens.
#include "camp/Camp.hpp"
#include "camp/CampLayout.hpp"
#include "camp/CampStyle.hpp"
#include "camp/scene/OrientationCamera.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/DataLibrary.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Templates.hpp"
#include "engine/fx/Light.hpp"
#include "engine/fx/Lighting.hpp"
#include "engine/fx/SkyController.hpp"
#include "engine/render/Camera.hpp"
#include "framework/pool/PoolSceneHolder.hpp"
#include "raid/characters/PoseCharacter.hpp"
#include "raid/characters/PoseCharacter_Main.hpp"
#include "raid/inventory/InventoryLoadout.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "onlineservices/OnlineServices.hpp"
#include "scenes/Scenes.hpp"
#include "templates/Templates.hpp"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The pose is set after parenting and in local terms, so it is an offset from the parent; with a
// null parent the object is a root and the same numbers are its place in the world.
GameObject* Placed(const std::string& name, Transform* parent, const CampLayout::Placed& at) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at.position);
    go->transform()->SetLocalEulerAngles(at.euler);
    return go;
}

// MainData and IsGame are set before the loadout is applied, so ApplyTo gets an inventory that
// already has them. Without a FirstRunLoadout asset the step is skipped and nothing is added here.
InventoryManager* BuildInventory() {
    auto* inventory = GameObject::Create("InventoryManager")->AddComponent<InventoryManager>();
    inventory->MainData = engine::AssetDatabase::TryGet<engine::DataLibrary>("MainData");
    inventory->IsGame = false;
    if (auto* loadout = engine::AssetDatabase::TryGet<InventoryLoadout>("FirstRunLoadout"))
        loadout->ApplyTo(*inventory);
    return inventory;
}

// The camera starts in the wide pose, and OrientationCamera is given both poses with their fields
// of view, so the wide one is written twice: once on the camera itself and once in fit->wide. A
// change to one must reach the other, which holds as long as both come from the layout.
void BuildCamera(const CampLayout& layout) {
    GameObject* go = Placed("Main Camera", nullptr, layout.camera);
    go->SetTag("MainCamera");
    auto* camera = go->AddComponent<engine::Camera>();
    camera->fieldOfView = layout.fieldOfView;
    // Clears one bit of a full mask, so this camera draws every layer except PoseLayer. A layer
    // number of 3, for example, would give 0xFFFFFFF7.
    camera->cullingMask = ~(1u << PoseCharacter::PoseLayer);
    auto* fit = go->AddComponent<OrientationCamera>();
    fit->target = camera;
    fit->wide = {layout.camera.position, layout.camera.euler, layout.fieldOfView};
    fit->tall = {layout.tallCamera.position, layout.tallCamera.euler, layout.tallFieldOfView};
}

// The sun both skies drive, the skies, the bonfire's light, and the manager that switches them.
void BuildSky(const CampLayout& layout) {
    // One directional light is shared: both sky controllers below get this same pointer, so there
    // is no separate sun for the night.
    auto* sun = GameObject::Create("Sun")->AddComponent<engine::Light>();
    sun->type = engine::LightType::Directional;

    GameObject* managerObject = GameObject::Create("MainSceneManager");
    auto* manager = managerObject->AddComponent<MainSceneManager>();
    manager->SkyAuto = layout.skyAuto;
    // Day is built first and stays active, night is switched off as soon as it is wired. The
    // manager holds both controllers, so it can reach the night sky although its object is
    // inactive.
    for (bool day : {true, false}) {
        GameObject* go = GameObject::Create(day ? "Sky_Day" : "Sky_Night", managerObject->transform());
        auto* sky = go->AddComponent<engine::SkyController>();
        sky->look = day ? layout.daySky : layout.nightSky;
        sky->sun = sun;
        (day ? manager->SkyboxController_Day : manager->SkyboxController_Night) = sky;
        if (!day) go->SetActive(false);
    }

    GameObject* fire = GameObject::Create("BonfireLight");
    fire->transform()->SetPosition(layout.bonfire);
    auto* light = fire->AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->color = layout.bonfireColor;
    light->range = layout.bonfireRange;
    // Starts at the daytime strength to match the day sky, which is the one left active above.
    light->intensity = MainSceneManager::DayBonfireIntensity;
    manager->BonfireLight = light;
}

// Names over the camp's places, facing the camera.
void BuildLabels(const CampLayout& layout) {
    // The label is laid out at 100 canvas units to the metre and then shrunk by its scale. A size
    // of 2 gives a scale of 0.02, so the 100-unit text comes out 2 metres high.
    constexpr float kUnitsPerMetre = 100.0f;
    for (const CampLayout::Label& label : layout.labels) {
        GameObject* root = engine::ui::CreateUIObject("Label " + label.text);
        auto* canvas = root->AddComponent<engine::ui::Canvas>();
        canvas->renderMode = engine::ui::RenderMode::WorldSpace;
        root->transform()->SetPosition(label.position);
        // Copying the wide camera's pitch and yaw sets the label parallel to that camera's picture
        // plane, rather than turning it towards the camera's position; roll stays zero so the text
        // is level.
        root->transform()->SetEulerAngles({layout.camera.euler.x, layout.camera.euler.y, 0.0f});
        root->transform()->SetLocalScale(Vector3(label.size / kUnitsPerMetre));
        // Estimates the width from the byte count, taking three bytes per character as UTF-8 does
        // for Chinese. Two such characters are 6 bytes, so 6 / 3 = 2 and the width is 100 * (0.9 *
        // 2 + 0.6) = 240 units. The 0.6 is the margin around the text.
        const float width = kUnitsPerMetre * (0.9f * float(label.text.size() / 3) + 0.6f);
        engine::ui::RectOf(root)->SetSizeDelta({width, kUnitsPerMetre * 1.3f});
        // The plate is made before the text so that the text, the later sibling, is drawn over it.
        ui::Skin(ui::Panel(ui::Stretch("Plate", root->transform()), {0.05f, 0.06f, 0.07f, 0.7f}, false), "panel");
        ui::Label(ui::Stretch("Text", root->transform()), label.text, kUnitsPerMetre);
    }
}

void BuildFigure(const CampLayout& layout, InventoryManager& inventory) {
    GameObject* go = Placed("PoseCharacter_Main", nullptr, layout.figure);
    auto* figure = go->AddComponent<PoseCharacter_Main>();
    // The four roots are children of the figure, so their layout offsets are measured from it and
    // they move and turn with it.
    figure->BackpackRoot = Placed("BackpackRoot", go->transform(), layout.figureBackpack)->transform();
    figure->Weapon_1Root = Placed("Weapon_1Root", go->transform(), layout.figureWeapon1)->transform();
    figure->Weapon_2Root = Placed("Weapon_2Root", go->transform(), layout.figureWeapon2)->transform();
    figure->MedicineRoot = Placed("MedicineRoot", go->transform(), layout.figureMedicine)->transform();
    // The init event carries no argument and is turned into a full refresh; the refresh event
    // hands on its own flag.
    inventory.OnInitEvent.Add(figure, [figure] { figure->RefreshCharacter(true); });
    inventory.OnRefreshEvent.Add(figure, [figure](bool all) { figure->RefreshCharacter(all); });
}

// Sets up the preview model far from the camp and ties it to the same two inventory events as the
// figure, so both follow one inventory. The component is returned because the warehouse screen
// needs its camera's texture.
PoseCharacter* BuildPoseStudio(const CampLayout& layout, InventoryManager& inventory) {
    GameObject* studio = engine::Instantiate(*engine::Templates::Find(kPoseCharacterTemplate));
    studio->transform()->SetPosition(layout.poseStudio);
    auto* pose = studio->GetComponent<PoseCharacter>();
    inventory.OnInitEvent.Add(pose, [pose] { pose->RefreshCharacter(true); });
    inventory.OnRefreshEvent.Add(pose, [pose](bool all) { pose->RefreshCharacter(all); });
    return pose;
}

}  // namespace

// The order matters: the inventory comes first because the figure and the studio subscribe to it,
// the studio precedes the warehouse screen that shows its picture, and the menu precedes the
// screens and panels that are wired to it.
void BuildCampScene(engine::Scene&) {
    // Static because layout may refer to it. It has the default camera, bonfire and figure poses,
    // but no scenery, labels or buttons.
    static const CampLayout fallback;
    const CampLayout* found = engine::AssetDatabase::TryGet<CampLayout>(kCampLayout);
    if (!found) engine::Log::Error("[Camp] No camp layout \"" + std::string(kCampLayout) + "\": the camp is bare.");
    const CampLayout& layout = found ? *found : fallback;

    InventoryManager* inventory = BuildInventory();
    BuildCamera(layout);
    BuildSky(layout);
    // An empty name means no scenery, and a name without a template is passed over in the same
    // way; the rest of the camp is built either way.
    if (!layout.scenery.empty())
        if (const engine::ObjectTemplate* scenery = engine::Templates::Find(layout.scenery))
            engine::Instantiate(*scenery);
    BuildLabels(layout);
    BuildFigure(layout, *inventory);
    PoseCharacter* pose = BuildPoseStudio(layout, *inventory);
    GameObject::Create("Pools")->AddComponent<Corvane::PoolSceneHolder>();

    Transform* canvas = camp_style::CampCanvas("Camp Canvas", 0)->transform();
    CampMenu* menu = BuildCampHud(canvas, layout);
    // Either step can yield null, a missing pose or a pose without a camera, and the warehouse
    // screen is then built with a null texture.
    engine::Camera* poseCamera = pose ? pose->_Camera.get() : nullptr;
    CwarehouseUI* warehouse = BuildWarehouseScreen(canvas, poseCamera ? poseCamera->targetTexture : nullptr);
    BuildCampScreens(canvas, *menu);
    PlaceOnlinePanels(canvas, *menu);
    // Above the screens: the item panel's dim layer takes the presses meant for their cells.
    engine::Instantiate(*engine::Templates::Find(kDesUITemplate), canvas);
    BuildToastService(canvas);

    // Matches by name, so the warehouse opens only from a button that carries WarehouseButton; if
    // the menu has none, nothing is hooked up.
    for (const CampMenu::Named& button : menu->Buttons)
        if (button.name == CampMenu::WarehouseButton)
            button.object->GetComponent<engine::ui::Button>()->onClick.Add(warehouse,
                                                                           [warehouse] { warehouse->Open(); });
}

}  // namespace content
