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
using Placement = OrientationLayout::Placement;

constexpr float kSlot = 150.0f;
constexpr float kListCell = 140.0f;
constexpr float kGap = 12.0f;
constexpr float kHeader = 64.0f;

// Top-left anchored, pivot top-left.
Placement TopLeft(float x, float y, float w, float h) { return {{0, 1}, {0, 1}, {0, 1}, {x, y}, {w, h}}; }
Placement TopRight(float x, float y, float w, float h) { return {{1, 1}, {1, 1}, {1, 1}, {x, y}, {w, h}}; }
// Across the whole width less `margin` on each side, `h` high, its top `y` below the top.
Placement Across(float y, float h, float margin = 30.0f) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-2 * margin, h}};
}
// Within the frame: below its header down to `bottom` from its lower edge.
Placement Body(float bottom) {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, (bottom - kHeader) / 2}, {-2 * kGap, -kHeader - bottom}};
}

GameObject* Frame(const char* name, Transform* parent, const std::string& title, engine::ui::Text*& count) {
    GameObject* frame = ui::Rect(name, parent, {0, 1}, {0, 0}, {100, 100});
    FramePanel(frame);
    ui::Label(ui::Rect("Title", frame->transform(), {0, 1}, {24, -8}, {200, 48}), title, 36, TextAnchor::MiddleLeft)
        ->fontStyle = engine::ui::FontStyle::Bold;
    // Right after the title (its characters are about as wide as they are high).
    const float titleWidth = 38.0f * float(title.size() / 3);
    count = ui::RichLabel(ui::Rect("Count", frame->transform(), {0, 1}, {24 + titleWidth + 16, -8}, {140, 48}), 30,
                          TextAnchor::MiddleLeft, kMuted);
    return frame;
}

// A vertical list of cells that fill the view's width.
engine::ui::ScrollRect* CellList(const char* name, Transform* frame, float cell) {
    GameObject* view = ui::Stretch(name, frame);
    ui::Panel(view, kWell, true);
    view->AddComponent<engine::ui::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    scroll->inertia = false;
    scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;

    GameObject* content = engine::ui::CreateUIObject("Content", view->transform());
    engine::ui::RectTransform* rect = engine::ui::RectOf(content);
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 0});
    auto* grid = content->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = {cell, cell};
    grid->spacing = {kGap, kGap};
    grid->padding = engine::ui::RectOffset{kGap, kGap, kGap, kGap};
    grid->childAlignment = TextAnchor::UpperCenter;
    content->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
        engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = rect;

    GameObject* barObject = engine::ui::CreateUIObject("Scrollbar", view->transform());
    engine::ui::RectTransform* barRect = engine::ui::RectOf(barObject);
    barRect->SetAnchors({1, 0}, {1, 1});
    barRect->SetPivot({1, 0.5f});
    barRect->SetSizeDelta({10, -8});
    barRect->SetAnchoredPosition({-3, 0});
    ui::Skin(ui::Panel(barObject, Color(0.4f, 0.42f, 0.46f, 1.0f), true), "bar");
    auto* bar = barObject->AddComponent<engine::ui::Scrollbar>();
    bar->direction = engine::ui::ScrollbarDirection::BottomToTop;
    scroll->verticalScrollbar = bar;
    scroll->verticalScrollbarVisibility = engine::ui::ScrollRect::ScrollbarVisibility::AutoHide;
    return scroll;
}

// The cell template: the tint of the item's quality under its icon, the stack size, the durability bar
// and the drop mark, over a faint cell.
GameObject* BuildCell(Transform* parent) {
    GameObject* root = ui::Rect(kCwarehouseCellTemplate, parent, {0.5f, 0.5f}, {0, 0}, {kListCell, kListCell});
    ui::Skin(ui::Panel(root, kCell, true), "cell");
    auto* input = root->AddComponent<InventoryCheckDragHandler>();
    auto* cell = root->AddComponent<CwarehouseInventory_Item>();
    cell->_InventoryCheckDragHandler = input;

    GameObject* tint = ui::Stretch("QualityColor", root->transform());
    engine::ui::RectOf(tint)->SetSizeDelta({-8, -8});
    cell->QualityColorImage = ui::Skin(ui::Panel(tint, Color::white(), false), "roundedRect");

    GameObject* icon = engine::ui::CreateUIObject("Icon", root->transform());
    engine::ui::RectOf(icon)->SetAnchors({0.16f, 0.16f}, {0.84f, 0.84f});
    engine::ui::RectOf(icon)->SetSizeDelta({0, 0});
    cell->IconImage = ui::Panel(icon, Color::white(), false);
    cell->IconImage->preserveAspect = true;

    GameObject* quantity = engine::ui::CreateUIObject("Quantity", root->transform());
    engine::ui::RectOf(quantity)->SetAnchors({0.05f, 0.02f}, {0.94f, 0.32f});
    engine::ui::RectOf(quantity)->SetSizeDelta({0, 0});
    cell->QuantityText = ui::Label(quantity, "", 30, TextAnchor::LowerRight);
    cell->QuantityText->fontStyle = engine::ui::FontStyle::Bold;

    GameObject* bar = engine::ui::CreateUIObject("HealthSlider", root->transform());
    engine::ui::RectOf(bar)->SetAnchors({0.1f, 0.07f}, {0.9f, 0.13f});
    engine::ui::RectOf(bar)->SetSizeDelta({0, 0});
    ui::Panel(ui::Stretch("Background", bar->transform()), Color(0.0f, 0.0f, 0.0f, 0.6f), false);
    GameObject* fill = ui::Stretch("Fill", ui::Stretch("Fill Area", bar->transform())->transform());
    ui::Panel(fill, kGood, false);
    auto* slider = bar->AddComponent<engine::ui::Slider>();
    slider->fillRect = engine::ui::RectOf(fill);
    slider->SetInteractable(false);
    slider->transition = engine::ui::Transition::None;
    cell->HealthSlider = slider;

    GameObject* mark = ui::Stretch("Select", root->transform());
    ui::Skin(ui::Panel(mark, kHighlight, false), "frame");
    mark->SetActive(false);
    cell->Select = mark;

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

// A centred dialog over a dimmed screen.
GameObject* Dialog(const char* name, Transform* parent, Vector2 size, GameObject*& panel) {
    GameObject* root = ui::Stretch(name, parent);
    ui::Panel(root, kDim, true);
    panel = ui::Rect("Panel", root->transform(), {0.5f, 0.5f}, {0, 0}, size);
    FramePanel(panel);
    return root;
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
    GameObject* root = ui::Stretch("CwarehouseUI", canvas);
    ui::Panel(root, kScreen, true);  // opaque: the camp's own controls must not show through
    auto* group = root->AddComponent<engine::ui::CanvasGroup>();
    auto* layout = root->AddComponent<OrientationLayout>();
    auto* screen = root->AddComponent<CwarehouseUI>();
    screen->SelfCanvasGroup = group;
    screen->CwarehouseInventory_ItemPrefab = *engine::Templates::Find(kCwarehouseCellTemplate);
    Transform* r = root->transform();

    // The header: title, coins, close.
    ui::Label(ui::Rect("Title", r, {0, 1}, {40, -22}, {300, 76}), "仓库", 56, TextAnchor::MiddleLeft)->fontStyle =
        engine::ui::FontStyle::Bold;
    GameObject* coinBox = ui::Rect("CostPanel", r, {1, 1}, {-140, -24}, {380, 80});
    FramePanel(coinBox, kWell);
    ui::Skin(ui::Panel(ui::Rect("Coin", coinBox->transform(), {0, 0.5f}, {14, 0}, {56, 56}), Color::white(), false),
             "coin");
    auto* coins = coinBox->AddComponent<CostPanel>();
    coins->Message = "营地币";
    coins->text = ui::RichLabel(ui::Rect("Text", coinBox->transform(), {0, 0.5f}, {84, 0}, {280, 70}), 40,
                                TextAnchor::MiddleLeft);
    screen->_CostPanel = coins;
    screen->ExitButton = CloseButton(r, {1, 1}, {-30, -22}, 88);

    // The four frames.
    engine::ui::Text* unused = nullptr;
    GameObject* equipment = Frame("EquipmentFrame", r, "装备", unused);
    GameObject* safeBox = Frame("SafeBoxFrame", r, "安全箱", unused);
    screen->SafeBoxIndexText = unused;
    GameObject* backpack = Frame("BackpackFrame", r, "背包", unused);
    screen->BackpackIndexText = unused;
    GameObject* warehouse = Frame("CwarehouseFrame", r, "仓库", unused);
    screen->CwarehouseIndexText = unused;
    layout->Add(engine::ui::RectOf(equipment), TopLeft(30, -130, 760, 650), Across(-130, 650));
    layout->Add(engine::ui::RectOf(safeBox), TopLeft(30, -800, 760, 250), Across(-800, 244));
    layout->Add(engine::ui::RectOf(backpack), TopLeft(810, -130, 530, 920), Across(-1060, 410));
    layout->Add(engine::ui::RectOf(warehouse), TopRight(-30, -130, 530, 920), Across(-1486, 406));
    for (GameObject* frame : {equipment, safeBox, backpack, warehouse}) screen->Frames.push_back(frame);

    EquipmentSlots(equipment->transform(), *screen, pose);
    screen->SafeBoxScrollRect = CellList("SafeBoxScrollRect", safeBox->transform(), kListCell);
    layout->Add(engine::ui::RectOf(screen->SafeBoxScrollRect.get()), Body(kGap), Body(kGap));
    screen->BackpackScrollRect = CellList("BackpackScrollRect", backpack->transform(), kListCell);
    layout->Add(engine::ui::RectOf(screen->BackpackScrollRect.get()), Body(100), Body(kGap));
    screen->CwarehouseScrollRect = CellList("CwarehouseScrollRect", warehouse->transform(), kListCell);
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
