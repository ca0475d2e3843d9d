#include "ui/InventoryScreen.hpp"

#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/UI.hpp"

namespace content::inventory_screen {

using namespace camp_style;
using engine::ui::TextAnchor;
using Slot = Inventory_SlotType;

Placement TopLeft(float x, float y, float w, float h) { return {{0, 1}, {0, 1}, {0, 1}, {x, y}, {w, h}}; }
Placement TopRight(float x, float y, float w, float h) { return {{1, 1}, {1, 1}, {1, 1}, {x, y}, {w, h}}; }
Placement Across(float y, float h, float margin) { return {{0, 1}, {1, 1}, {0.5f, 1}, {0, y}, {-2 * margin, h}}; }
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

CellParts CellFrame(const char* name, Transform* parent) {
    GameObject* root = ui::Rect(name, parent, {0.5f, 0.5f}, {0, 0}, {kListCell, kListCell});
    ui::Skin(ui::Panel(root, kCell, true), "cell");
    return {root, root->AddComponent<InventoryCheckDragHandler>()};
}

namespace detail {

// Appearance on the left, combat on the right, the preview model between them.
const SlotSpec kSlots[8] = {
    {"HeadSlot", "头部", Slot::Equipment_Head, 0, "slotHead", 20, 0},
    {"CostumeSlot", "服饰", Slot::Equipment_Costume, 1, "slotCostume", 20, -190},
    {"BackpackSlot", "背包", Slot::Equipment_Backpack, 2, "slotBackpack", 20, -380},
    {"Weapon1Slot", "武器1", Slot::Equipment_Weapon, 0, "slotGun", 430, 0},
    {"Weapon2Slot", "武器2", Slot::Equipment_Weapon, 1, "slotGun", 430, -190},
    {"MedicineSlot", "药品", Slot::Equipment_Medicine, 2, "slotMedicine", 430, -380},
    {"HelmetSlot", "头盔", Slot::Equipment_Helmet, 0, "slotHelmet", 590, 0},
    {"ArmourSlot", "护甲", Slot::Equipment_Armour, 1, "slotArmour", 590, -190},
};

GameObject* SlotArea(Transform* frame) { return ui::Rect("Slots", frame, {0.5f, 1}, {0, -kHeader - 6}, {760, 560}); }

void PlaceSlot(GameObject* go, Transform* area, const SlotSpec& spec) {
    go->SetName(spec.name);
    engine::ui::RectTransform* rect = engine::ui::RectOf(go);
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({kSlot, kSlot});
    rect->SetAnchoredPosition({spec.x, spec.y});
    ui::Label(ui::Rect("Caption", area, {0, 1}, {spec.x, spec.y - kSlot}, {kSlot, 34}), spec.caption, 26)->color =
        kMuted;
}

void PoseView(Transform* area, const std::shared_ptr<engine::RenderTexture>& pose,
              std::function<void(engine::Vector2)> turn, std::function<void()> turnBack) {
    GameObject* view = ui::Rect("PoseView", area, {0, 1}, {182, 0}, {236, 520});
    ui::Skin(ui::Panel(ui::Stretch("Backdrop", view->transform()), kWell, false), "panel");
    GameObject* picture = ui::Stretch("Picture", view->transform());
    auto* raw = picture->AddComponent<engine::ui::RawImage>();
    raw->texture = pose;
    auto* trigger = picture->AddComponent<engine::ui::EventTrigger>();
    trigger->Add(engine::ui::EventTriggerType::Drag, [turn = std::move(turn)](engine::ui::BaseEventData& data) {
        turn(static_cast<engine::ui::PointerEventData&>(data).delta);
    });
    trigger->Add(engine::ui::EventTriggerType::EndDrag,
                 [turnBack = std::move(turnBack)](engine::ui::BaseEventData&) { turnBack(); });
    ui::Label(ui::Rect("Hint", view->transform(), {0.5f, 0}, {0, 8}, {236, 30}), "拖动旋转", 22)->color = kMuted;
}

DrawParts AddDrawParts(GameObject* root) {
    DrawParts parts{};
    GameObject* tint = ui::Stretch("QualityColor", root->transform());
    engine::ui::RectOf(tint)->SetSizeDelta({-8, -8});
    parts.tint = ui::Skin(ui::Panel(tint, Color::white(), false), "roundedRect");

    GameObject* icon = engine::ui::CreateUIObject("Icon", root->transform());
    engine::ui::RectOf(icon)->SetAnchors({0.16f, 0.16f}, {0.84f, 0.84f});
    engine::ui::RectOf(icon)->SetSizeDelta({0, 0});
    parts.icon = ui::Panel(icon, Color::white(), false);
    parts.icon->preserveAspect = true;

    GameObject* quantity = engine::ui::CreateUIObject("Quantity", root->transform());
    engine::ui::RectOf(quantity)->SetAnchors({0.05f, 0.02f}, {0.94f, 0.32f});
    engine::ui::RectOf(quantity)->SetSizeDelta({0, 0});
    parts.quantity = ui::Label(quantity, "", 30, TextAnchor::LowerRight);
    parts.quantity->fontStyle = engine::ui::FontStyle::Bold;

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
    parts.bar = slider;

    GameObject* mark = ui::Stretch("Select", root->transform());
    ui::Skin(ui::Panel(mark, kHighlight, false), "frame");
    mark->SetActive(false);
    parts.select = mark;
    return parts;
}

}  // namespace detail

}  // namespace content::inventory_screen
