/*
 * Turns a tab click into a category switch on the live shop screen, and plays the click without
 * one.
 */
#include "camp/shop/ShopTypeButton.hpp"

#include "CampSounds.hpp"
#include "ScreenSupport.hpp"
#include "camp/shop/ShopUI.hpp"

void ShopTypeButton::Awake() { camp_screen::Bind(_button, this, &ShopTypeButton::OnClick); }

void ShopTypeButton::OnClick() {
    if (ShopUI* shop = ShopUI::Instance()) shop->RefreshItem(ItemTypeIndex);
    camp_sounds::Play("buttonSound");
}
