/*
 * Draws inventory cells onto the widgets of a CellView and handles the image that follows the
 * pointer during a drag. It keeps no state of its own, and widgets that are null are skipped.
 * Cells are redrawn in place, so both draw functions also hide what the new content does not use.
 */
#include "raid/inventory/ui/ItemCellScreen.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/Log.hpp"
#include "inventory/Feedback.hpp"

namespace item_cell_screen {
namespace {

template <class T>
void Show(T* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

}  // namespace

void DrawItem(const CellView& view, const Inventory_Item& cell) {
    // The cell must have an item definition; empty cells belong to DrawEmpty.
    const InventoryItem* item = cell.ItemData;
    if (engine::ui::Image* icon = view.icon) {
        icon->sprite = engine::AssetDatabase::TryGet<engine::ui::Sprite>(item->icon());
        // Undoes the half transparency of DrawEmpty and the black of LookDragged.
        icon->color = engine::Color::white();
        icon->gameObject()->SetActive(true);
    }
    if (engine::ui::Image* tint = view.tint) {
        tint->color = item->GetQualityColor();
        tint->gameObject()->SetActive(true);
    }
    const bool stack = item->IsStackable();
    if (view.quantity && stack) view.quantity->SetText(std::to_string(cell.Quantity));
    Show(view.quantity, stack);
    // A stack shows its count and never a bar, even if its kind has durability.
    const bool worn = !stack && HasDurability(item->_ItemType);
    if (view.bar && worn) {
        const int32_t max = item->MaxDurability();
        // Health 30 of 40 fills the bar to 0.75; a maximum of 0 shows it empty instead of dividing
        // by zero.
        view.bar->SetValueWithoutNotify(max > 0 ? float(cell.Health) / float(max) : 0.0f);
    }
    Show(view.bar, worn);
}

void DrawEmpty(const CellView& view, engine::ui::Sprite* defaultIcon, bool withDefaultIcon) {
    Show(view.tint, false);
    Show(view.bar, false);
    Show(view.quantity, false);
    if (view.select) view.select->SetActive(false);
    engine::ui::Image* icon = view.icon;
    if (!icon) return;
    icon->sprite = defaultIcon;
    icon->color = engine::Color(1.0f, 1.0f, 1.0f, 0.5f);
    // The placeholder needs both the caller's wish and a sprite; without a sprite the image would
    // be a plain tinted rectangle.
    icon->gameObject()->SetActive(withDefaultIcon && defaultIcon);
}

void FollowPointer(engine::ui::Image* dragImage, engine::Vector2 at) {
    if (dragImage) dragImage->transform()->SetPosition(engine::Vector3(at, 0.0f));
}

void LookDragged(engine::ui::Image* dragImage, engine::ui::Image* icon, engine::Vector2 at) {
    if (dragImage) {
        // A missing icon clears the sprite, so the image of an earlier drag does not reappear.
        dragImage->sprite = icon ? icon->sprite : engine::Ref<engine::ui::Sprite>();
        FollowPointer(dragImage, at);
        dragImage->gameObject()->SetActive(true);
        // Later siblings are drawn on top, which keeps the dragged image above the others under
        // the same parent.
        dragImage->transform()->SetAsLastSibling();
    }
    // The cell's own icon turns into a black silhouette during the drag; the next DrawItem or
    // DrawEmpty resets the colour.
    if (icon) icon->color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    feedback::PlaySound("选中");
}

void HideDragImage(engine::ui::Image* dragImage) {
    if (dragImage) dragImage->gameObject()->SetActive(false);
}

bool CanGrow(const engine::ObjectTemplate& prefab, const char* screen) {
    if (prefab) return true;
    engine::Log::Error(std::string("[") + screen + "] No cell template: the lists cannot grow.");
    return false;
}

}  // namespace item_cell_screen
