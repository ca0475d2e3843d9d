#pragma once
// What the two inventory screens (the camp's warehouse and the raid's bag screen) share: their frames,
// scrolling cell lists, the item cell's drawing parts, the eight equipment slots with the preview model
// between them, and the placements of the frames on wide and tall screens.
#include <functional>
#include <memory>
#include <string>

#include "camp/CampStyle.hpp"
#include "camp/ui/OrientationLayout.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Templates.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "raid/inventory/ItemTypes.hpp"
#include "raid/inventory/ui/InventoryCheckDragHandler.hpp"

namespace content::inventory_screen {

using engine::GameObject;
using engine::Transform;
using Placement = OrientationLayout::Placement;

inline constexpr float kSlot = 150.0f;
inline constexpr float kListCell = 140.0f;
inline constexpr float kGap = 12.0f;
inline constexpr float kHeader = 64.0f;

// Top-left anchored, pivot top-left.
Placement TopLeft(float x, float y, float w, float h);
Placement TopRight(float x, float y, float w, float h);
// Across the whole width less `margin` on each side, `h` high, its top `y` below the top.
Placement Across(float y, float h, float margin = 30.0f);
// Within the frame: below its header down to `bottom` from its lower edge.
Placement Body(float bottom);

// A framed panel with its title and, right after it, a count text (returned in `count`).
GameObject* Frame(const char* name, Transform* parent, const std::string& title, engine::ui::Text*& count);
// A vertical list of cells that fill the view's width.
engine::ui::ScrollRect* CellList(const char* name, Transform* frame, float cell);

// The parts every item cell draws: the quality tint under the icon, the icon, the stack size, the
// durability bar and the drop mark, over a faint cell. `Cell` has the fields of that name.
struct CellParts {
    GameObject* root = nullptr;
    InventoryCheckDragHandler* input = nullptr;
};
CellParts CellFrame(const char* name, Transform* parent);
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
struct DrawParts {
    engine::ui::Image *tint, *icon;
    engine::ui::Text* quantity;
    engine::ui::Slider* bar;
    GameObject* select;
};
DrawParts AddDrawParts(GameObject* root);
}  // namespace detail

template <class Cell>
Cell* BuildCell(const char* name, Transform* parent) {
    CellParts frame = CellFrame(name, parent);
    auto* cell = frame.root->AddComponent<Cell>();
    cell->_InventoryCheckDragHandler = frame.input;
    const detail::DrawParts parts = detail::AddDrawParts(frame.root);
    cell->QualityColorImage = parts.tint;
    cell->IconImage = parts.icon;
    cell->QuantityText = parts.quantity;
    cell->HealthSlider = parts.bar;
    cell->Select = parts.select;
    // The input's meanings go to the cell's handlers, as the template binds them.
    InventoryCheckDragHandler* input = frame.input;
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
