// The raid's bag screen. Wide screens put the equipment (with the preview model) and the safe box on the
// left, the backpack in the middle and the open container on the right; tall screens stack the four
// frames from the top. It has a canvas of its own above the HUD, with the item panel above its cells.
#include "camp/CampStyle.hpp"
#include "camp/ui/OrientationLayout.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/Camera.hpp"
#include "loot/Loot.hpp"
#include "raid/characters/PoseCharacter.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/ui/game/BackpackUI.hpp"
#include "templates/Templates.hpp"
#include "ui/InventoryScreen.hpp"

namespace content {
namespace {

using namespace camp_style;
using engine::GameObject;
using engine::ui::TextAnchor;

// The bag screen's canvas sits above the HUD (0) and below the toasts' own overlays.
constexpr int kBagCanvasOrder = 20;
// Where the preview studio stands: far below the map, out of the follow camera's sight.
constexpr engine::Vector3 kPoseStudio{0.0f, -500.0f, 0.0f};

// A cover over the whole cell with a glyph sprite, hidden.
engine::ui::Image* Cover(const char* name, engine::GameObject* cell, const char* sprite, Color color, float inset) {
    GameObject* go = ui::Stretch(name, cell->transform());
    engine::ui::RectOf(go)->SetSizeDelta({-inset, -inset});
    engine::ui::Image* image = ui::Skin(ui::Panel(go, color, false), sprite);
    go->SetActive(false);
    return image;
}

GameObject* BuildBagCell(Transform* parent) {
    auto* cell = inventory_screen::BuildCell<BackpackInventory_Item>(kBackpackCellTemplate, parent);
    GameObject* root = cell->gameObject();
    cell->TrophyIcon = engine::AssetDatabase::TryGet<engine::ui::Sprite>("bagSearching");
    cell->NoTrophyImage = Cover("NoTrophyImage", root, "bagCover", Color::white(), 8);
    cell->ADImage = Cover("ADImage", root, "bagAdvert", Color::white(), 8);
    engine::ui::Image* lock = Cover("NoSelect", root, "bagLock", Color(1.0f, 1.0f, 1.0f, 0.9f), 0);
    engine::ui::RectTransform* lockRect = engine::ui::RectOf(lock->gameObject());
    lockRect->SetAnchors({0.68f, 0.68f}, {0.98f, 0.98f});
    lockRect->SetSizeDelta({0, 0});
    cell->NoSelect = lock->gameObject();
    auto* animator = root->AddComponent<engine::Animator>();
    if (auto* controller = engine::AssetDatabase::TryGet<engine::AnimatorController>("BagSearch"))
        animator->SetController(controller);
    cell->SearchTrophyAnimator = animator;
    cell->GeneralAudioClip = engine::ClipLibrary::Get("BackpackInventory_Item.GeneralAudioClip");
    cell->RefineAudioClip = engine::ClipLibrary::Get("BackpackInventory_Item.RefineAudioClip");
    cell->RareAudioClip = engine::ClipLibrary::Get("BackpackInventory_Item.RareAudioClip");
    cell->LegendaryAudioClip = engine::ClipLibrary::Get("BackpackInventory_Item.LegendaryAudioClip");
    return root;
}

PoseCharacter* BuildPoseStudio(InventoryManager& inventory) {
    GameObject* studio = engine::Instantiate(*engine::Templates::Find(kPoseCharacterTemplate));
    studio->transform()->SetPosition(kPoseStudio);
    auto* pose = studio->GetComponent<PoseCharacter>();
    inventory.OnInitEvent.Add(pose, [pose] { pose->RefreshCharacter(true); });
    inventory.OnRefreshEvent.Add(pose, [pose](bool all) { pose->RefreshCharacter(all); });
    return pose;
}

}  // namespace

void RegisterBagCellTemplate() { engine::Templates::Register(kBackpackCellTemplate, BuildBagCell); }

BackpackUI* BuildBagScreen(InventoryManager& inventory) {
    PoseCharacter* pose = BuildPoseStudio(inventory);
    engine::Camera* poseCamera = pose ? pose->_Camera.get() : nullptr;

    GameObject* canvas = CampCanvas("Bag Canvas", kBagCanvasOrder);
    // The component stays on the always-active canvas, so its sequences run while the screen is hidden.
    auto* screen = canvas->AddComponent<BackpackUI>();
    GameObject* root = Screen("BackpackUI", canvas->transform(), "背包");  // opaque: the raid must not show through
    screen->SelfCanvasGroup = root->GetComponent<engine::ui::CanvasGroup>();
    auto* layout = root->GetComponent<OrientationLayout>();
    screen->BackpackInventory_ItemPrefab = *engine::Templates::Find(kBackpackCellTemplate);
    screen->OpenAudio = engine::ClipLibrary::Get("BackpackUI.OpenAudio");
    Transform* r = root->transform();

    // Beside the title: the value found in this raid, and close.
    GameObject* valueBox = ui::Rect("CostPanel", r, {1, 1}, {-140, -24}, {460, 80});
    FramePanel(valueBox, kWell);
    ui::Label(ui::Rect("Label", valueBox->transform(), {0, 0.5f}, {18, 0}, {150, 60}), "本局收获", 30,
              TextAnchor::MiddleLeft)
        ->color = kMuted;
    auto* value = valueBox->AddComponent<CostPanel>();
    value->Message = "本局收获";
    value->text = ui::RichLabel(ui::Rect("Text", valueBox->transform(), {0, 0.5f}, {170, 0}, {280, 70}), 40,
                                TextAnchor::MiddleLeft, kHighlight);
    screen->_CostPanel = value;
    screen->ExitButton = ScreenClose(r);

    // The four frames.
    engine::ui::Text* count = nullptr;
    GameObject* equipment = Frame("EquipmentFrame", r, "装备", nullptr);
    GameObject* safeBox = Frame("SafeBoxFrame", r, "安全箱", &count);
    screen->SafeBoxIndexText = count;
    GameObject* backpack = Frame("BackpackFrame", r, "背包", &count);
    screen->BackpackIndexText = count;
    GameObject* trophy = Frame("TrophyFrame", r, "搜索", nullptr);
    layout->Add(engine::ui::RectOf(equipment), TopLeft(30, -130, 760, 650), Across(-130, 650));
    layout->Add(engine::ui::RectOf(safeBox), TopLeft(30, -800, 760, 250), Across(-800, 244));
    layout->Add(engine::ui::RectOf(backpack), TopLeft(810, -130, 530, 920), Across(-1060, 410));
    layout->Add(engine::ui::RectOf(trophy), TopRight(-30, -130, 530, 920), Across(-1486, 406));
    for (GameObject* frame : {equipment, safeBox, backpack, trophy}) screen->Frames.push_back(frame);
    screen->TrophyFrame = trophy;

    const engine::Ref<BackpackUI> ref(screen);
    inventory_screen::EquipmentSlots<BackpackUI, BackpackInventory_Item>(
        equipment->transform(), *screen, kBackpackCellTemplate, poseCamera ? poseCamera->targetTexture : nullptr,
        [ref](engine::Vector2 delta) {
            if (BackpackUI* s = ref.get()) s->SetPoseRotation(delta.x, delta.y);
        },
        [ref] {
            if (BackpackUI* s = ref.get()) s->ResetPoseRotation();
        });
    screen->SafeBoxScrollRect = GridList("SafeBoxScrollRect", safeBox->transform(), {kListCell, kListCell});
    layout->Add(engine::ui::RectOf(screen->SafeBoxScrollRect.get()), Body(kGap), Body(kGap));
    screen->BackpackScrollRect = GridList("BackpackScrollRect", backpack->transform(), {kListCell, kListCell});
    layout->Add(engine::ui::RectOf(screen->BackpackScrollRect.get()), Body(100), Body(kGap));
    screen->TrophyScrollRect = GridList("TrophyScrollRect", trophy->transform(), {kListCell, kListCell});
    layout->Add(engine::ui::RectOf(screen->TrophyScrollRect.get()), Body(kGap), Body(kGap));

    // Sort under the backpack on wide screens, in its header on tall ones.
    engine::ui::Button* sort =
        SmallButton("BackpackSortButton", backpack->transform(), {0.5f, 0}, {0, 0}, {240, 72}, "整理", kCalm, 30);
    layout->Add(engine::ui::RectOf(sort), {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 16}, {240, 72}},
                {{1, 1}, {1, 1}, {1, 1}, {-16, -8}, {170, 52}});
    screen->BackpackSortButton = sort;

    // The icon that follows the pointer during a drag, above everything on the screen.
    GameObject* dragged = ui::Rect("TargetImage", r, {0.5f, 0.5f}, {0, 0}, {kListCell * 0.8f, kListCell * 0.8f});
    screen->TargetImage = ui::Panel(dragged, Color::white(), false);
    screen->TargetImage->preserveAspect = true;

    // Above the screen: the item panel's dim layer takes the presses meant for its cells.
    engine::Instantiate(*engine::Templates::Find(kDesUITemplate), canvas->transform());
    return screen;
}

}  // namespace content
