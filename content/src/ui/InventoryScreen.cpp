/*
 * Holds the non-template half of the equipment area: the table of eight slots, the area they lie
 * in, the placing of a slot with its caption, and the preview picture. EquipmentSlots in the
 * header drives it: it makes the area, instantiates a cell for each table row, passes it to
 * PlaceSlot, and adds PoseView last. Slot, caption and picture positions are all measured from the
 * area's top left corner, so the table and the picture's numbers must be changed together.
 */
#include "ui/InventoryScreen.hpp"

#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/UI.hpp"

namespace content::inventory_screen {

using namespace camp_style;
using engine::ui::TextAnchor;
using Slot = Inventory_SlotType;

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
    // The cells all come from one template, so the name from the table is what tells them apart in
    // the hierarchy.
    go->SetName(spec.name);
    engine::ui::RectTransform* rect = engine::ui::RectOf(go);
    // With both anchors on one point the size delta is the cell's real size, whatever size the
    // template had.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({kSlot, kSlot});
    rect->SetAnchoredPosition({spec.x, spec.y});
    // The caption is a child of the area, not of the cell. For the slot at y -190 it starts at
    // -340 and ends at -374, 6 units above the next slot at -380.
    ui::Label(ui::Rect("Caption", area, {0, 1}, {spec.x, spec.y - kSlot}, {kSlot, 34}), spec.caption, 26)->color =
        kMuted;
}

void PoseView(Transform* area, const std::shared_ptr<engine::RenderTexture>& pose,
              std::function<void(engine::Vector2)> turn, std::function<void()> turnBack) {
    // Spans x 182 to 418, which leaves 12 units to the left column's edge (20 + 150 = 170) and 12
    // to the weapon column at 430.
    GameObject* view = ui::Rect("PoseView", area, {0, 1}, {182, 0}, {236, 520});
    ui::Skin(ui::Panel(ui::Stretch("Backdrop", view->transform()), kWell, false), "panel");
    GameObject* picture = ui::Stretch("Picture", view->transform());
    auto* raw = picture->AddComponent<engine::ui::RawImage>();
    raw->texture = pose;
    auto* trigger = picture->AddComponent<engine::ui::EventTrigger>();
    trigger->Add(engine::ui::EventTriggerType::Drag, [turn = std::move(turn)](engine::ui::BaseEventData& data) {
        // The cast is unchecked and relies on Drag events carrying PointerEventData. The delta is
        // the movement since the last event, so `turn` has to add up the steps.
        turn(static_cast<engine::ui::PointerEventData&>(data).delta);
    });
    trigger->Add(engine::ui::EventTriggerType::EndDrag,
                 [turnBack = std::move(turnBack)](engine::ui::BaseEventData&) { turnBack(); });
    ui::Label(ui::Rect("Hint", view->transform(), {0.5f, 0}, {0, 8}, {236, 30}), "拖动旋转", 22)->color = kMuted;
}

}  // namespace detail

}  // namespace content::inventory_screen
