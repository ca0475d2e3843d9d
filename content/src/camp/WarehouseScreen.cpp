// The warehouse screen. Wide screens put the equipment (with the preview model) and the safe box on the
// left and the backpack and the warehouse in two columns beside them; tall screens stack the four
// frames from the top. The cell template is shared by the equipment slots and the three lists.
#include <memory>

#include "camp/Camp.hpp"
#include "camp/CampStyle.hpp"
#include "camp/ui/OrientationLayout.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/EventTrigger.hpp"

namespace content {
namespace {

using namespace camp_style;
using engine::GameObject;
using engine::ui::TextAnchor;
using Slot = Inventory_SlotType;

constexpr float kSlot = 150.0f;

// The cell template: the tint of the item's quality under its icon, the stack size, the durability bar
// and the drop mark, over a faint cell.
GameObject* BuildCell(Transform* parent) {
    const CellFace face = ItemCell(kCwarehouseCellTemplate, parent, kListCell);
    GameObject* root = face.root;
    auto* input = root->AddComponent<InventoryCheckDragHandler>();
    auto* cell = root->AddComponent<CwarehouseInventory_Item>();
    cell->_InventoryCheckDragHandler = input;
    cell->QualityColorImage = face.tint;
    cell->IconImage = face.icon;
    cell->QuantityText = face.quantity;
    cell->HealthSlider = face.health;
    cell->Select = face.select;

    // The input's meanings go to the cell's handlers, as the template binds them.
    input->OnPointerClick.Add(cell, [cell] { cell->OnPointerClick(); });
    input->OnPointerDoubleClick.Add(cell, [cell] { cell->OnPointerDoubleClick(); });
    input->OnBeginDragEvent.Add(cell, [cell](engine::ui::PointerEventData& d) { cell->OnBeginDrag(d); });
    input->OnDragEvent.Add(cell, [cell](engine::ui::PointerEventData& d) { cell->OnDrag(d); });
    input->OnEndDragEvent.Add(cell, [cell](engine::ui::PointerEventData& d) { cell->OnEndDrag(d); });
    return root;
}

struct SlotSpec {
    const char* name;
    const char* caption;
    Slot slot;
    int index;
    const char* placeholder;
    float x, y;  // in the 760-wide slot area
};

// Appearance on the left, combat on the right, the preview model between them.
constexpr SlotSpec kSlots[] = {
    {"HeadSlot", "头部", Slot::Equipment_Head, 0, "slotHead", 20, 0},
    {"CostumeSlot", "服饰", Slot::Equipment_Costume, 1, "slotCostume", 20, -190},
    {"BackpackSlot", "背包", Slot::Equipment_Backpack, 2, "slotBackpack", 20, -380},
    {"Weapon1Slot", "武器1", Slot::Equipment_Weapon, 0, "slotGun", 430, 0},
    {"Weapon2Slot", "武器2", Slot::Equipment_Weapon, 1, "slotGun", 430, -190},
    {"MedicineSlot", "药品", Slot::Equipment_Medicine, 2, "slotMedicine", 430, -380},
    {"HelmetSlot", "头盔", Slot::Equipment_Helmet, 0, "slotHelmet", 590, 0},
    {"ArmourSlot", "护甲", Slot::Equipment_Armour, 1, "slotArmour", 590, -190},
};

void EquipmentSlots(Transform* frame, CwarehouseUI& screen, const std::shared_ptr<engine::RenderTexture>& pose) {
    GameObject* area = ui::Rect("Slots", frame, {0.5f, 1}, {0, -kHeader - 6}, {760, 560});
    for (const SlotSpec& spec : kSlots) {
        GameObject* go = engine::Instantiate(*engine::Templates::Find(kCwarehouseCellTemplate), area->transform());
        go->SetName(spec.name);
        engine::ui::RectTransform* rect = engine::ui::RectOf(go);
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        rect->SetSizeDelta({kSlot, kSlot});
        rect->SetAnchoredPosition({spec.x, spec.y});
        auto* cell = go->GetComponent<CwarehouseInventory_Item>();
        cell->Slot = spec.slot;
        cell->TypeIndex = spec.index;
        cell->DefaultIcon = engine::AssetDatabase::TryGet<engine::ui::Sprite>(spec.placeholder);
        cell->_InventoryCheckDragHandler->IsEquipment = true;
        ui::Label(ui::Rect("Caption", area->transform(), {0, 1}, {spec.x, spec.y - kSlot}, {kSlot, 34}), spec.caption,
                  26)
            ->color = kMuted;
        auto& group = spec.slot == Slot::Equipment_Helmet || spec.slot == Slot::Equipment_Armour ? screen.ArmorItems
                      : spec.slot == Slot::Equipment_Weapon || spec.slot == Slot::Equipment_Medicine
                          ? screen.WeaponItems
                          : screen.CostumeItems;
        group.push_back(cell);
    }

    // The preview model, turned by dragging over it.
    GameObject* view = ui::Rect("PoseView", area->transform(), {0, 1}, {182, 0}, {236, 520});
    ui::Skin(ui::Panel(ui::Stretch("Backdrop", view->transform()), kWell, false), "panel");
    GameObject* picture = ui::Stretch("Picture", view->transform());
    auto* raw = picture->AddComponent<engine::ui::RawImage>();
    raw->texture = pose;
    auto* trigger = picture->AddComponent<engine::ui::EventTrigger>();
    CwarehouseUI* owner = &screen;
    engine::Ref<CwarehouseUI> ref(owner);
    trigger->Add(engine::ui::EventTriggerType::Drag, [ref](engine::ui::BaseEventData& data) {
        if (CwarehouseUI* s = ref.get()) s->SetPoseRotation(static_cast<engine::ui::PointerEventData&>(data).delta);
    });
    trigger->Add(engine::ui::EventTriggerType::EndDrag, [ref](engine::ui::BaseEventData&) {
        if (CwarehouseUI* s = ref.get()) s->ResetPoseRotation();
    });
    ui::Label(ui::Rect("Hint", view->transform(), {0.5f, 0}, {0, 8}, {236, 30}), "拖动旋转", 22)->color = kMuted;
}

void DilatationPanel(Transform* root, CwarehouseUI& screen) {
    GameObject* panel = nullptr;
    GameObject* dialog = Dialog("DilatationPanel", root, {720, 470}, panel);
    screen.DilatationCanvasGroup = dialog->AddComponent<engine::ui::CanvasGroup>();
    ui::Label(ui::Rect("Title", panel->transform(), {0.5f, 1}, {0, -28}, {600, 60}), "仓库扩容", 44)->fontStyle =
        engine::ui::FontStyle::Bold;
    screen.DilatationQuantityText =
        ui::RichLabel(ui::Rect("Quantity", panel->transform(), {0.5f, 1}, {0, -110}, {600, 90}), 72,
                      TextAnchor::MiddleCenter, kHighlight);
    screen.DilatationDesText =
        ui::RichLabel(ui::Rect("Description", panel->transform(), {0.5f, 1}, {0, -210}, {600, 56}), 36,
                      TextAnchor::MiddleCenter, kMuted);
    engine::ui::Button* expand =
        SmallButton("Dilatation扩容Button", panel->transform(), {0.5f, 0}, {0, 40}, {560, 110}, "", kAccent, 36);
    screen.Dilatation扩容Button = expand;
    screen.Dilatation扩容ButtonText = expand->GetComponentInChildren<engine::ui::Text>();
    engine::Ref<CwarehouseUI> ref(&screen);
    CloseButton(panel->transform(), {1, 1}, {-16, -16})->onClick.Add(&screen, [ref] {
        if (CwarehouseUI* s = ref.get()) s->ExitDilatation();
    });
}

void SaleConfirmation(Transform* root, CwarehouseUI& screen) {
    GameObject* panel = nullptr;
    GameObject* dialog = Dialog("一键出售UI", root, {700, 380}, panel);
    screen.一键出售UI = dialog;
    ui::Label(ui::Rect("Question", panel->transform(), {0.5f, 1}, {0, -50}, {620, 70}), "一键出售所有可卖物品？", 40);
    ui::Label(ui::Rect("Note", panel->transform(), {0.5f, 1}, {0, -130}, {620, 50}), "装备、弹药与钥匙不会出售", 30)
        ->color = kMuted;
    screen.一键出售UIButton =
        SmallButton("一键出售UIButton", panel->transform(), {0.5f, 0}, {-150, 40}, {260, 100}, "出售", kAccent, 38);
    engine::ui::Button* cancel =
        SmallButton("CancelButton", panel->transform(), {0.5f, 0}, {150, 40}, {260, 100}, "取消", kFrame, 38);
    engine::Ref<engine::GameObject> ref(dialog);
    cancel->onClick.Add(dialog, [ref] {
        if (engine::GameObject* d = ref.get()) d->SetActive(false);
    });
}

}  // namespace

void RegisterWarehouseCellTemplate() { engine::Templates::Register(kCwarehouseCellTemplate, BuildCell); }

CwarehouseUI* BuildWarehouseScreen(Transform* canvas, const std::shared_ptr<engine::RenderTexture>& pose) {
    GameObject* root = Screen("CwarehouseUI", canvas, "仓库");
    auto* group = root->GetComponent<engine::ui::CanvasGroup>();
    auto* layout = root->GetComponent<OrientationLayout>();
    auto* screen = root->AddComponent<CwarehouseUI>();
    screen->SelfCanvasGroup = group;
    screen->CwarehouseInventory_ItemPrefab = *engine::Templates::Find(kCwarehouseCellTemplate);
    Transform* r = root->transform();
    screen->_CostPanel = ScreenCoins(r);
    screen->ExitButton = ScreenClose(r);

    // The four frames.
    engine::ui::Text* count = nullptr;
    GameObject* equipment = Frame("EquipmentFrame", r, "装备", nullptr);
    GameObject* safeBox = Frame("SafeBoxFrame", r, "安全箱", &count);
    screen->SafeBoxIndexText = count;
    GameObject* backpack = Frame("BackpackFrame", r, "背包", &count);
    screen->BackpackIndexText = count;
    GameObject* warehouse = Frame("CwarehouseFrame", r, "仓库", &count);
    screen->CwarehouseIndexText = count;
    layout->Add(engine::ui::RectOf(equipment), TopLeft(30, -130, 760, 650), Across(-130, 650));
    layout->Add(engine::ui::RectOf(safeBox), TopLeft(30, -800, 760, 250), Across(-800, 244));
    layout->Add(engine::ui::RectOf(backpack), TopLeft(810, -130, 530, 920), Across(-1060, 410));
    layout->Add(engine::ui::RectOf(warehouse), TopRight(-30, -130, 530, 920), Across(-1486, 406));
    for (GameObject* frame : {equipment, safeBox, backpack, warehouse}) screen->Frames.push_back(frame);

    EquipmentSlots(equipment->transform(), *screen, pose);
    screen->SafeBoxScrollRect = GridList("SafeBoxScrollRect", safeBox->transform(), {kListCell, kListCell});
    layout->Add(engine::ui::RectOf(screen->SafeBoxScrollRect.get()), Body(kGap), Body(kGap));
    screen->BackpackScrollRect = GridList("BackpackScrollRect", backpack->transform(), {kListCell, kListCell});
    layout->Add(engine::ui::RectOf(screen->BackpackScrollRect.get()), Body(100), Body(kGap));
    screen->CwarehouseScrollRect = GridList("CwarehouseScrollRect", warehouse->transform(), {kListCell, kListCell});
    layout->Add(engine::ui::RectOf(screen->CwarehouseScrollRect.get()), Body(100), Body(kGap));

    // Sort and sell under the lists on wide screens, in their headers on tall ones.
    struct ButtonSpec {
        const char* name;
        const char* caption;
        GameObject* frame;
        Color color;
        float wideX, tallX;  // wide: centre from the frame's bottom middle; tall: right edge from the top right
        engine::Ref<engine::ui::Button>* field;
        int sale;
    };
    const ButtonSpec buttons[] = {
        {"BackpackSortButton", "整理", backpack, kCalm, -128, -200, &screen->BackpackSortButton, 0},
        {"BackpackSellButton", "一键出售", backpack, kAccent, 128, -16, nullptr, CwarehouseUI::SaleBackpack},
        {"CwarehouseSortButton", "整理", warehouse, kCalm, -170, -384, &screen->CwarehouseSortButton, 0},
        {"Cwarehouse扩容Button", "扩容", warehouse, kGood, 0, -200, &screen->Cwarehouse扩容Button, 0},
        {"CwarehouseSellButton", "一键出售", warehouse, kAccent, 170, -16, nullptr, CwarehouseUI::SaleCwarehouse},
    };
    engine::Ref<CwarehouseUI> ref(screen);
    for (const ButtonSpec& b : buttons) {
        const float w = b.frame == warehouse ? 160.0f : 240.0f;
        engine::ui::Button* button =
            SmallButton(b.name, b.frame->transform(), {0.5f, 0}, {0, 0}, {w, 72}, b.caption, b.color, 30);
        layout->Add(engine::ui::RectOf(button), {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {b.wideX, 16}, {w, 72}},
                    {{1, 1}, {1, 1}, {1, 1}, {b.tallX, -8}, {170, 52}});
        if (b.field) *b.field = button;
        if (b.sale)
            button->onClick.Add(screen, [ref, mode = b.sale] {
                if (CwarehouseUI* s = ref.get()) s->打开一键出售UI(mode);
            });
    }

    DilatationPanel(r, *screen);
    SaleConfirmation(r, *screen);

    // The icon that follows the pointer during a drag, above everything on the screen.
    GameObject* dragged = ui::Rect("TargetImage", r, {0.5f, 0.5f}, {0, 0}, {kListCell * 0.8f, kListCell * 0.8f});
    screen->TargetImage = ui::Panel(dragged, Color::white(), false);
    screen->TargetImage->preserveAspect = true;
    return screen;
}

}  // namespace content
