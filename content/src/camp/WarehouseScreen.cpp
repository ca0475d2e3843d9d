// The warehouse screen. Wide screens put the equipment (with the preview model) and the safe box on the
// left and the backpack and the warehouse in two columns beside them; tall screens stack the four
// frames from the top. The cell template is shared by the equipment slots and the three lists.
#include <memory>

#include "camp/Camp.hpp"
#include "camp/CampStyle.hpp"
#include "camp/ui/OrientationLayout.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Templates.hpp"
#include "ui/InventoryScreen.hpp"

namespace content {
namespace {

using namespace camp_style;
using engine::GameObject;
using engine::ui::TextAnchor;
using Slot = Inventory_SlotType;

// Adapts the shared inventory cell builder to what Templates::Register expects: the builder
// returns the item component, while a template builder must return the GameObject.
GameObject* BuildCell(Transform* parent) {
    return inventory_screen::BuildCell<CwarehouseInventory_Item>(kCwarehouseCellTemplate, parent)->gameObject();
}

// Hands the work to the shared equipment layout, with this screen's item type and cell template.
// The two callbacks turn the preview model by a pointer delta and reset it. They hold a Ref and
// test it on each call, so they do nothing once it no longer yields a screen.
void EquipmentSlots(Transform* frame, CwarehouseUI& screen, const std::shared_ptr<engine::RenderTexture>& pose) {
    engine::Ref<CwarehouseUI> ref(&screen);
    inventory_screen::EquipmentSlots<CwarehouseUI, CwarehouseInventory_Item>(
        frame, screen, kCwarehouseCellTemplate, pose,
        [ref](engine::Vector2 delta) {
            if (CwarehouseUI* s = ref.get()) s->SetPoseRotation(delta);
        },
        [ref] {
            if (CwarehouseUI* s = ref.get()) s->ResetPoseRotation();
        });
}

// Dialog for enlarging the warehouse. Its quantity, description and button texts start empty and
// are stored on the screen, which fills them in.
void DilatationPanel(Transform* root, CwarehouseUI& screen) {
    GameObject* panel = nullptr;
    GameObject* dialog = Dialog("DilatationPanel", root, {720, 470}, panel);
    // A CanvasGroup of its own lets the dialog be faded or blocked apart from the screen, whose
    // group is SelfCanvasGroup.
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
    // Closing goes through the screen's ExitDilatation and does not just hide the object, so
    // whatever the screen does on leaving the dialog also runs here.
    CloseButton(panel->transform(), {1, 1}, {-16, -16})->onClick.Add(&screen, [ref] {
        if (CwarehouseUI* s = ref.get()) s->ExitDilatation();
    });
}

// One confirmation dialog serves both sell buttons. Which store is meant is not known here; the
// sell buttons pass it as a mode when they open the dialog.
void SaleConfirmation(Transform* root, CwarehouseUI& screen) {
    GameObject* panel = nullptr;
    GameObject* dialog = Dialog("一键出售UI", root, {700, 380}, panel);
    screen.一键出售UI = dialog;
    ui::Label(ui::Rect("Question", panel->transform(), {0.5f, 1}, {0, -50}, {620, 70}), "一键出售所有可卖物品？", 40);
    ui::Label(ui::Rect("Note", panel->transform(), {0.5f, 1}, {0, -130}, {620, 50}), "装备、弹药与钥匙不会出售", 30)
        ->color = kMuted;
    // The two buttons are 260 wide with centres at -150 and 150, so their inner edges lie at -20
    // and 20.
    screen.一键出售UIButton =
        SmallButton("一键出售UIButton", panel->transform(), {0.5f, 0}, {-150, 40}, {260, 100}, "出售", kAccent, 38);
    engine::ui::Button* cancel =
        SmallButton("CancelButton", panel->transform(), {0.5f, 0}, {150, 40}, {260, 100}, "取消", kFrame, 38);
    // Cancelling needs nothing from the screen, so the handler refers to the dialog itself and
    // only hides it.
    engine::Ref<engine::GameObject> ref(dialog);
    cancel->onClick.Add(dialog, [ref] {
        if (engine::GameObject* d = ref.get()) d->SetActive(false);
    });
}

}  // namespace

// Has to run before BuildWarehouseScreen: the screen dereferences the template for its item
// prefab, and the equipment slots are built under the same name.
void RegisterWarehouseCellTemplate() { engine::Templates::Register(kCwarehouseCellTemplate, BuildCell); }

// Builds the screen in drawing order: frames first, then their contents, the two dialogs and last
// the dragged icon. pose is the texture passed on to the equipment frame for the preview model.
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
    // count is reused: each Frame call overwrites it, so it must be stored in its field before the
    // next call. Swapping these lines would tie a counter to the wrong frame. The equipment frame
    // has no counter and passes null.
    GameObject* safeBox = Frame("SafeBoxFrame", r, "安全箱", &count);
    screen->SafeBoxIndexText = count;
    GameObject* backpack = Frame("BackpackFrame", r, "背包", &count);
    screen->BackpackIndexText = count;
    GameObject* warehouse = Frame("CwarehouseFrame", r, "仓库", &count);
    screen->CwarehouseIndexText = count;
    // Wide: the safe box starts at 800, 20 below the equipment, and ends at 1050, level with the
    // backpack and the warehouse. Tall: each frame starts 16 to 20 below the one above, for
    // example 1060 + 410 = 1470 before the warehouse at 1486. Changing one height means shifting
    // the frames after it.
    layout->Add(engine::ui::RectOf(equipment), TopLeft(30, -130, 760, 650), Across(-130, 650));
    layout->Add(engine::ui::RectOf(safeBox), TopLeft(30, -800, 760, 250), Across(-800, 244));
    layout->Add(engine::ui::RectOf(backpack), TopLeft(810, -130, 530, 920), Across(-1060, 410));
    layout->Add(engine::ui::RectOf(warehouse), TopRight(-30, -130, 530, 920), Across(-1486, 406));
    for (GameObject* frame : {equipment, safeBox, backpack, warehouse}) screen->Frames.push_back(frame);

    EquipmentSlots(equipment->transform(), *screen, pose);
    screen->SafeBoxScrollRect = GridList("SafeBoxScrollRect", safeBox->transform(), {kListCell, kListCell});
    layout->Add(engine::ui::RectOf(screen->SafeBoxScrollRect.get()), Body(kGap), Body(kGap));
    screen->BackpackScrollRect = GridList("BackpackScrollRect", backpack->transform(), {kListCell, kListCell});
    // The 100 makes room under the list for the wide screen's buttons, which reach 16 + 72 = 88
    // from the frame's bottom. On tall screens they sit in the header, so the ordinary gap is
    // enough. The warehouse list does the same.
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
        // Where the finished button is stored on the screen; null for the sell buttons, which get
        // their handler below instead.
        engine::Ref<engine::ui::Button>* field;
        // Mode passed on when a sell button is pressed. Zero means no sale handler, so the Sale
        // constants must not be zero.
        int sale;
    };
    // Wide, the warehouse's three buttons of 160 at -170, 0 and 170 leave 10 between them, and the
    // backpack's two of 240 at -128 and 128 leave 16. Tall, all are 170 wide and their right edges
    // step by 184, which leaves 14.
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
        // The mode is copied into the handler because b refers to an array that is gone when this
        // function returns, long before a click.
        if (b.sale)
            button->onClick.Add(screen, [ref, mode = b.sale] {
                if (CwarehouseUI* s = ref.get()) s->打开一键出售UI(mode);
            });
    }

    // Both dialogs are made after the frames so that they cover them.
    DilatationPanel(r, *screen);
    SaleConfirmation(r, *screen);

    // The icon that follows the pointer during a drag, above everything on the screen.
    GameObject* dragged = ui::Rect("TargetImage", r, {0.5f, 0.5f}, {0, 0}, {kListCell * 0.8f, kListCell * 0.8f});
    screen->TargetImage = ui::Panel(dragged, Color::white(), false);
    screen->TargetImage->preserveAspect = true;
    return screen;
}

}  // namespace content
