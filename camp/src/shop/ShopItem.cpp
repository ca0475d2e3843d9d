/*
 * One shop row: it shows an item with its pack size and price, and a press buys the pack into the
 * warehouse. The press checks that the item is for sale, then coins, then room, and only when all
 * pass adds the goods and takes the price. Items not for sale are still shown, dimmed and without
 * a quantity.
 */
#include "camp/shop/ShopItem.hpp"

#include "CampSounds.hpp"
#include "ScreenSupport.hpp"
#include "camp/shop/ShopCatalogue.hpp"
#include "framework/currency/CurrencyHelper.hpp"
#include "framework/messages/MessageUI.hpp"
#include "raid/inventory/InventoryManager.hpp"

void ShopItem::Awake() { camp_screen::Bind(OnClickButton, this, &ShopItem::OnClick); }

void ShopItem::RefreshInfo(const InventoryItem* item) {
    Item = item;
    // With no item the row keeps what it showed, but OnClick will do nothing.
    if (!item) return;
    camp_screen::ShowItem(IconImage, QualityColorImage, *item);
    if (engine::ui::Text* name = NameText.get()) name->SetText(item->GetName());
    if (engine::ui::Text* des = DesText.get()) des->SetText(item->GetShopDes());
    const bool forSale = ShopCatalogue::ForSale(*item);
    if (engine::ui::Text* amount = QuantityText.get(); amount && forSale)
        amount->SetText(std::to_string(item->BuyAmount));
    camp_screen::SetShown(QuantityText, forSale);
    // A dimmed button for what cannot be bought; a press still says where it drops.
    if (engine::ui::Button* button = OnClickButton.get())
        button->colors.normalColor = forSale ? engine::Color::white() : engine::Color(0.55f, 0.55f, 0.55f, 1.0f);
    if (engine::ui::Text* caption = OnClickText.get())
        caption->SetText(forSale ? "购买 " + Corvane::CurrencyHelper::Format(int(ShopCatalogue::Price(*item))) +
                                       "<sprite=0>"
                                 : "非卖品");
}

void ShopItem::OnClick() {
    const InventoryItem* item = Item;
    InventoryManager* inventory = InventoryManager::Instance();
    if (!item || !inventory) return;
    // Settled first, since only for an item on sale is the price known to fit the int below.
    if (!ShopCatalogue::ForSale(*item)) {
        camp_sounds::Refuse(item->GetEnemyMapName() + "-" + item->GetEnemyTierName());
        return;
    }
    const int price = int(ShopCatalogue::Price(*item));
    // Too few coins ends the purchase before goods are touched.
    if (inventory->Cost < price) {
        InventoryManager::RemoveCost(price);  // refused, with the inventory's own toast and clip
        return;
    }
    // Asked with the same arguments as TryAdd, so a full warehouse is refused before goods or
    // coins move.
    if (!inventory->CanAdd(InventoryManager::CwarehouseCode, item, item->BuyAmount, true)) {
        camp_sounds::Refuse("仓库空间不足！");
        return;
    }
    // The goods first, unsaved; the charge's save then writes both.
    inventory->TryAdd(InventoryManager::CwarehouseCode, item, item->BuyAmount, true);
    InventoryManager::RemoveCost(price);
    Corvane::MessageUI::ShowMessage("购买：" + item->title() + " x" + std::to_string(item->BuyAmount));
}
