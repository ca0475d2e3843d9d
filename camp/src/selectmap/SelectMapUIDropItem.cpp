/*
 * One cell for an item: its icon and quality colour, with a count when one is given. A press opens
 * the item in the live description panel, and does nothing but play the clip when either is
 * absent.
 */
#include "camp/selectmap/SelectMapUIDropItem.hpp"

#include "CampSounds.hpp"
#include "ScreenSupport.hpp"
#include "engine/assets/AssetDatabase.hpp"
#include "raid/inventory/ui/DesUI.hpp"

void SelectMapUIDropItem::Awake() { camp_screen::Bind(OnClickButton, this, &SelectMapUIDropItem::OnClick); }

void SelectMapUIDropItem::RefreshInfo(const InventoryItem* item) {
    _InventoryItem = item;
    if (engine::ui::Image* tint = QualityColorImage.get())
        tint->color = item ? item->GetQualityColor() : engine::Color::clear();
    if (engine::ui::Image* icon = IconImage.get()) {
        icon->sprite = item ? engine::AssetDatabase::TryGet<engine::ui::Sprite>(item->icon()) : nullptr;
        icon->color = engine::Color::white();
    }
    camp_screen::SetShown(QuantityText, false);
}

void SelectMapUIDropItem::RefreshInfo(const InventoryItem* item, int quantity) {
    // Must come first, because the plain refresh hides the count that is shown again below.
    RefreshInfo(item);
    if (engine::ui::Text* text = QuantityText.get()) text->SetText(std::to_string(quantity));
    camp_screen::SetShown(QuantityText, true);
}

void SelectMapUIDropItem::OnClick() {
    if (DesUI* panel = DesUI::Instance(); panel && _InventoryItem) panel->Open(_InventoryItem);
    camp_sounds::Play("buttonSound");
}
