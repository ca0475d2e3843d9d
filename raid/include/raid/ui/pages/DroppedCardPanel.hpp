#pragma once
// A weapon card won in a level, on the level-complete page: the weapon's look, then its card progress
// toward unlocking it (cards held over the price of its second entry); a weapon that has reached it
// offers an equip button.
#include "engine/core/Component.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "raid/control/InputType.hpp"
#include "raid/ui/widgets/SlicedFilledImage.hpp"
#include "raid/weapons/WeaponData.hpp"

class DroppedCardPanel : public engine::Component {
public:
    void OnDisable() override;

    // The weapon's name, icon, rarity name and colours; the new ribbon hidden.
    void Init(WeaponData* weapon);
    // The card bar fills to cards / cards needed; a weapon with enough cards then offers its equip button.
    void OnDisplayed();
    // The weapon is selected; the button gives way to the equipped mark.
    void OnEquipButtonClicked();
    void OnInputChanged(InputType inputType);

    WeaponData* Weapon() const { return weapon.get(); }
    // Cards needed to unlock: the price of the weapon's second entry; 0 without one.
    int CardsTarget() const;

    // Editor fields.
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Image> weaponPreviewImage;
    engine::Ref<engine::ui::Image> weaponBackgroundImage;
    engine::Ref<engine::ui::Text> rarityText;
    engine::Ref<engine::GameObject> newRibbonObject;
    engine::Ref<engine::GameObject> progressPanelObject;
    engine::Ref<engine::GameObject> progressFillbarObject;
    engine::Ref<SlicedFilledImage> progressFillbarImage;
    engine::Ref<engine::ui::Text> progressFillbarText;
    engine::Ref<engine::GameObject> progressEquipButtonObject;
    engine::Ref<engine::ui::Text> progressEquipButtonText;
    engine::Ref<engine::GameObject> progressEquipedObject;

private:
    void OfferEquip();

    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<WeaponData> weapon;
    const RarityData* rarityData = nullptr;
    int currentCardsAmount = 0;
    engine::ListenerId inputListener = 0;
};
