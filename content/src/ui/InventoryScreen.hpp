#pragma once
// What the two inventory screens (the camp's warehouse and the raid's bag screen) share beyond the camp
// style: the item cell with its input bound, and the eight equipment slots with the preview model
// between them.
#include <functional>
#include <memory>
#include <string>

#include "camp/CampStyle.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/RenderTexture.hpp"
#include "raid/inventory/ItemTypes.hpp"
#include "raid/inventory/ui/InventoryCheckDragHandler.hpp"

namespace content::inventory_screen {

using engine::GameObject;
using engine::Transform;

inline constexpr float kSlot = 150.0f;

// An item cell of kind `Cell` (the camp style's cell face, the pointer input bound to the cell's
// handlers). `Cell` has the fields of the face's parts.
template <class Cell>
Cell* BuildCell(const char* name, Transform* parent);

// The eight equipment slots (appearance on the left, combat on the right) with the preview picture
// between them, in a 760-wide area at the top of `frame`. `cellTemplate` makes each slot's cell; the
// slots go into the screen's CostumeItems, WeaponItems and ArmorItems; dragging over the picture turns
// the preview (`turn` with the drag's delta) and the release turns it back (`turnBack`).
template <class Screen, class Cell>
void EquipmentSlots(Transform* frame, Screen& screen, const char* cellTemplate,
                    const std::shared_ptr<engine::RenderTexture>& pose, std::function<void(engine::Vector2)> turn,
                    std::function<void()> turnBack);

// ------------------------------------------------------------------ the templates' bodies

namespace detail {
struct SlotSpec {
    const char* name;
    const char* caption;
    Inventory_SlotType slot;
    int index;
    const char* placeholder;
    float x, y;  // in the 760-wide slot area
};
extern const SlotSpec kSlots[8];
// Places the slot cell `go` and its caption.
void PlaceSlot(GameObject* go, Transform* area, const SlotSpec& spec);
GameObject* SlotArea(Transform* frame);
// The preview's picture with the drag turning it.
void PoseView(Transform* area, const std::shared_ptr<engine::RenderTexture>& pose,
              std::function<void(engine::Vector2)> turn, std::function<void()> turnBack);
}  // namespace detail

template <class Cell>
Cell* BuildCell(const char* name, Transform* parent) {
    const camp_style::CellFace face = camp_style::ItemCell(name, parent, camp_style::kListCell);
    auto* input = face.root->AddComponent<InventoryCheckDragHandler>();
    auto* cell = face.root->AddComponent<Cell>();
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
    return cell;
}

template <class Screen, class Cell>
void EquipmentSlots(Transform* frame, Screen& screen, const char* cellTemplate,
                    const std::shared_ptr<engine::RenderTexture>& pose, std::function<void(engine::Vector2)> turn,
                    std::function<void()> turnBack) {
    GameObject* area = detail::SlotArea(frame);
    for (const detail::SlotSpec& spec : detail::kSlots) {
        GameObject* go = engine::Instantiate(*engine::Templates::Find(cellTemplate), area->transform());
        detail::PlaceSlot(go, area->transform(), spec);
        auto* cell = go->GetComponent<Cell>();
        cell->Slot = spec.slot;
        cell->TypeIndex = spec.index;
        cell->DefaultIcon = engine::AssetDatabase::TryGet<engine::ui::Sprite>(spec.placeholder);
        cell->_InventoryCheckDragHandler->IsEquipment = true;
        using S = Inventory_SlotType;
        auto& group = spec.slot == S::Equipment_Helmet || spec.slot == S::Equipment_Armour ? screen.ArmorItems
                      : spec.slot == S::Equipment_Weapon || spec.slot == S::Equipment_Medicine
                          ? screen.WeaponItems
                          : screen.CostumeItems;
        group.push_back(cell);
    }
    detail::PoseView(area->transform(), pose, std::move(turn), std::move(turnBack));
}

}  // namespace content::inventory_screen
