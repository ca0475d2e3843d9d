/*
 * Draws one weapon slot of the raid HUD and switches the player to it on a click. Index ties the
 * button to one of the player's guns; Refresh redraws everything, and RefreshAmmo renews just the
 * two counts. SelectSelf does not redraw the button itself.
 */
#include "raid/ui/game/WeaponSelectButton.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/Text.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/inventory/InventoryItem_Weapon.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/ui/game/GameFunctionUI.hpp"

namespace {

// Takes the common base, so images and texts go through the same call.
void Tint(engine::ui::Graphic* graphic, engine::Color color) {
    if (graphic) graphic->color = color;
}

void SetShown(engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

int64_t AmmoInBackpack(const std::string& ammo) {
    const InventoryManager* inventory = InventoryManager::Instance();
    return inventory && !ammo.empty() ? inventory->CarriedInBackpack(ammo) : 0;
}

}  // namespace

void WeaponSelectButton::Start() {
    if (bound_) return;
    bound_ = true;
    if (engine::ui::Button* button = _Button.get()) button->onClick.Add(this, [this] { SelectSelf(); });
    Refresh();
}

void WeaponSelectButton::Refresh() {
    const CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    // The gun in hand is lit but not interactable, so a click cannot create it a second time.
    const bool active = player && player->GunIndex == Index;
    const engine::Color color = active ? engine::Color::white() : Inactive;
    Tint(Icon.get(), color);
    Tint(OtherIcon.get(), color);
    Tint(AmmoText.get(), color);
    Tint(AllAmmoText.get(), color);
    if (engine::GameObject* select = Select.get()) select->SetActive(active);
    if (engine::ui::Button* button = _Button.get()) button->SetInteractable(!active);

    const InventoryItem_Weapon* gun = player ? player->GunItem(Index) : nullptr;
    // The casts give the list a single element type, which image and text pointers do not share by
    // themselves.
    for (engine::Component* part : {static_cast<engine::Component*>(Icon.get()), static_cast<engine::Component*>(OtherIcon.get()),
                                    static_cast<engine::Component*>(AmmoText.get()),
                                    static_cast<engine::Component*>(AllAmmoText.get())})
        SetShown(part, gun != nullptr);
    // An empty slot ends here with its parts hidden; the old sprite and counts stay unseen until
    // there is a gun again.
    if (!gun) return;
    if (engine::ui::Image* icon = Icon.get())
        icon->sprite = gun->icon().empty() ? nullptr : engine::AssetDatabase::TryGet<engine::ui::Sprite>(gun->icon());
    RefreshAmmo();
}

void WeaponSelectButton::RefreshAmmo() {
    const CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    const InventoryItem_Weapon* gun = player ? player->GunItem(Index) : nullptr;
    // The loaded rounds come from the player and the reserve from the backpack: 12 loaded and 60
    // carried read as 12 and 60.
    if (engine::ui::Text* text = AmmoText.get()) text->SetText(std::to_string(player ? player->MagazineRounds(Index) : 0));
    if (engine::ui::Text* text = AllAmmoText.get()) text->SetText(std::to_string(gun ? AmmoInBackpack(gun->Ammo) : 0));
}

void WeaponSelectButton::SelectSelf() {
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    if (!player || CharacterBehaviour::IsDead() || !GameFunctionUI::TakesInput()) return;
    // Set first, because RefreshGun and CreateGun are given no index and have to work on the new
    // slot.
    player->GunIndex = Index;
    player->RefreshGun();
    player->CreateGun();
}
