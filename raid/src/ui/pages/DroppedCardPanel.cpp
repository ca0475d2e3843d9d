/*
 * Fills a weapon card and plays its progress toward the price of the second upgrade entry. Init
 * binds the weapon and its visuals, OnDisplayed animates the card counter, and OfferEquip swaps
 * the bar for an equip button once enough cards are held. From then on the button label follows
 * the input device until OnDisable. Init has to come before OnDisplayed, which works from the
 * weapon and card count stored there.
 */
#include "raid/ui/pages/DroppedCardPanel.hpp"

#include <algorithm>
#include <string>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "raid/control/Control.hpp"
#include "raid/ui/widgets/ButtonSound.hpp"
#include "raid/weapons/RarityData.hpp"
#include "raid/weapons/WeaponsController.hpp"
#include "PageParts.hpp"

using pageparts::Show;

void DroppedCardPanel::OnDisable() { Control::OnInputChanged().Remove(inputListener); }

void DroppedCardPanel::Init(WeaponData* data) {
    canvasGroup = gameObject()->GetOrAddComponent<engine::ui::CanvasGroup>();
    weapon = data;
    rarityData = data ? data->GetRarityData() : nullptr;
    // A snapshot: cards gained after this point don't change the counter until Init runs again.
    currentCardsAmount = data ? data->CardsAmount() : 0;
    if (!data) return;
    if (engine::ui::Text* t = titleText.get()) t->SetText(data->weaponName);
    if (engine::ui::Image* i = weaponPreviewImage.get())
        i->sprite = engine::AssetDatabase::TryGet<engine::ui::Sprite>(data->icon);
    if (rarityData) {
        if (engine::ui::Text* t = rarityText.get()) {
            t->SetText(rarityData->name);
            t->color = rarityData->textColor;
        }
        if (engine::ui::Image* i = weaponBackgroundImage.get()) i->color = rarityData->mainColor;
    }
    Show(newRibbonObject, false);
}

// The goal is the price of the second upgrade entry; 0 stands for no weapon or a list with fewer
// than two entries.
int DroppedCardPanel::CardsTarget() const {
    const WeaponData* data = weapon.get();
    return data && data->upgrades.size() > 1 ? data->upgrades[1].price : 0;
}

void DroppedCardPanel::OnDisplayed() {
    const int target = CardsTarget();
    Show(progressPanelObject, true);
    Show(progressFillbarObject, true);
    Show(progressEquipButtonObject, false);
    Show(progressEquipedObject, false);
    if (engine::ui::Text* t = progressFillbarText.get())
        t->SetText(std::to_string(currentCardsAmount) + "/" + std::to_string(target));
    if (engine::GameObject* panel = progressPanelObject.get()) {
        panel->transform()->SetLocalScale(engine::Vector3(0.8f));
        Corvane::TransformTweenCases::DOScale(panel->transform(), 1.0f, 0.15f)->SetEasing(Corvane::Ease::Type::BackOut);
    }
    // A weapon whose second entry costs no cards counts as complete: nothing to divide by.
    const float fill = target > 0 ? std::clamp(float(currentCardsAmount) / float(target), 0.0f, 1.0f) : 1.0f;
    // With 3 cards of 10 the text reads 3/10, the fill is 0.3 and no button follows. With 12 of 10
    // the text keeps 12/10, the fill is clamped to 1.0 and the target counts as reached.
    const bool reached = currentCardsAmount >= target;
    SlicedFilledImage* bar = progressFillbarImage.get();
    if (!bar) {
        if (reached) OfferEquip();
        return;
    }
    bar->SetFillAmount(0.0f);
    // The card may be gone before the tween or the delay ends, so both callbacks look the panel up
    // again through this reference.
    engine::Ref<DroppedCardPanel> self(this);
    SlicedFilledImageExtensions::DOFillAmount(bar, fill, 0.4f, 0.1f)->OnComplete([self, reached] {
        DroppedCardPanel* card = self.get();
        if (!card || !reached) return;
        Corvane::Tween::DelayedCall(card->gameObject(), 0.5f, [self] {
            if (DroppedCardPanel* c = self.get()) c->OfferEquip();
        });
    });
}

void DroppedCardPanel::OfferEquip() {
    Show(progressFillbarObject, false);
    Show(progressEquipButtonObject, true);
    if (engine::GameObject* button = progressEquipButtonObject.get()) {
        button->transform()->SetLocalScale(engine::Vector3(0.7f));
        Corvane::TransformTweenCases::DOScale(button->transform(), 1.0f, 0.25f)
            ->SetEasing(Corvane::Ease::Type::BackOut);
    }
    // The label is set once by hand for the current device, as the listener is there for later
    // changes. Removing the old listener first keeps a single registration when OfferEquip runs
    // again.
    OnInputChanged(Control::GetInputType());
    Control::OnInputChanged().Remove(inputListener);
    inputListener = Control::OnInputChanged().Add(this, [this](InputType type) { OnInputChanged(type); });
}

void DroppedCardPanel::OnEquipButtonClicked() {
    WeaponsController::SelectWeapon(weapon.get());
    Show(progressEquipButtonObject, false);
    Show(progressEquipedObject, true);
    ButtonSound::Play();
}

void DroppedCardPanel::OnInputChanged(InputType inputType) {
    if (engine::ui::Text* t = progressEquipButtonText.get())
        t->SetText(inputType == InputType::Gamepad ? "UNLOCKED" : "EQUIP");
}
