/*
 * Draws the medicine slot of the raid HUD and starts its use on a click. Refresh rebuilds the
 * whole button from the player and the inventory, while SelectSelf only asks the player to start
 * and leaves the redraw to a later Refresh.
 */
#include "raid/ui/game/MedicineSelectButton.hpp"

#include "engine/assets/AssetDatabase.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Sprite.hpp"
#include "engine/ui/Text.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/ui/game/GameFunctionUI.hpp"
#include "raid/ui/game/WeaponSelectButton.hpp"

void MedicineSelectButton::Start() {
    if (bound_) return;
    bound_ = true;
    if (engine::ui::Button* button = _Button.get()) button->onClick.Add(this, [this] { SelectSelf(); });
    Refresh();
}

void MedicineSelectButton::Refresh() {
    const CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    // While OnHealth is set the button is lit but not interactable, so a use that is running
    // cannot be started again from it. Without a player it is drawn as idle.
    const bool running = player && player->OnHealth;
    const engine::Color color = running ? engine::Color::white() : WeaponSelectButton::Inactive;
    if (engine::ui::Image* icon = Icon.get()) icon->color = color;
    if (engine::ui::Text* text = AmmoText.get()) text->color = color;
    if (engine::GameObject* select = Select.get()) select->SetActive(running);
    if (engine::ui::Button* button = _Button.get()) button->SetInteractable(!running);

    const InventoryManager* inventory = InventoryManager::Instance();
    // The medicine is in the third cell, index 2; a shorter list is treated like an empty cell.
    const InventoryCell cell = inventory && inventory->WeaponItems.size() > 2 ? inventory->WeaponItems[2] : nullptr;
    const bool has = cell && !cell->IsEmpty();
    if (engine::ui::Image* icon = Icon.get()) {
        icon->gameObject()->SetActive(has);
        // An empty cell leaves the old sprite in place, which is not seen because the icon is
        // hidden.
        if (has)
            icon->sprite = cell->ItemData->icon().empty()
                               ? nullptr
                               : engine::AssetDatabase::TryGet<engine::ui::Sprite>(cell->ItemData->icon());
    }
    if (engine::ui::Text* text = AmmoText.get()) {
        text->gameObject()->SetActive(has);
        if (has) text->SetText(std::to_string(cell->Quantity));
    }
}

void MedicineSelectButton::SelectSelf() {
    CharacterBehaviour* player = CharacterBehaviour::GetBehaviour();
    if (!player || !GameFunctionUI::TakesInput()) return;
    player->StartOnHealth();
}
