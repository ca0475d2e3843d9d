/*
 * Connects the controls of the raid page to the game: Init wires the joystick, the reload parts
 * and the backpack button, and the other calls take in room and coin values. Parts that are not
 * set are skipped.
 */
#include "raid/ui/game/UIGame.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "framework/currency/CurrencyHelper.hpp"
#include "framework/ui/UIController.hpp"
#include "raid/control/AttackButtonBehavior.hpp"
#include "raid/control/Joystick.hpp"
#include "raid/characters/CharacterBehaviour.hpp"
#include "raid/controllers/GameSettings.hpp"
#include "raid/ui/game/BackpackUI.hpp"
#include "raid/ui/game/GameFunctionUI.hpp"
#include "raid/weapons/GunHud.hpp"

void UIGame::Start() {
    const GameSettings* settings = GameSettings::GetSettings();
    if (AttackButtonBehavior* button = attackButton.get())
        button->gameObject()->SetActive(settings && settings->UseAttackButton());
}

void UIGame::Init() {
    if (Joystick* stick = joystick.get()) stick->Init(Corvane::UIController::MainCanvas());
    // One of the two parts is enough; the other is then passed as null.
    if (ReloadButton || ReloadButtonImage) GunHud::Install(ReloadButton.get(), ReloadButtonImage.get());
    if (engine::ui::Button* bag = BackpackButton.get()) bag->onClick.Add(this, [this] { OpenBackpack(); });
}

void UIGame::OpenBackpack() {
    if (CharacterBehaviour::IsDead() || !GameFunctionUI::TakesInput()) return;
    if (BackpackUI* screen = BackpackUI::Instance()) screen->Open();
}

// No animation runs: the controller is told at once that the page is open, and PlayHideAnimation
// does the same for closing.
void UIGame::PlayShowAnimation() { Corvane::UIController::OnPageOpened(this); }

void UIGame::PlayHideAnimation() { Corvane::UIController::OnPageClosed(this); }

void UIGame::InitRoomsUI(int count) {
    roomsCount = count < 0 ? 0 : count;
    reachedRoom = 0;
}

void UIGame::UpdateReachedRoomUI(int roomIndex) {
    // Wraps both ways: with 5 rooms, 7 becomes 2 and -1 becomes 4, where a plain % would give -1.
    // Without rooms the value stays, as % 0 is undefined.
    if (roomsCount > 0) reachedRoom = ((roomIndex % roomsCount) + roomsCount) % roomsCount;
}

void UIGame::UpdateCoinsText(int amount) {
    if (engine::ui::Text* text = coinsText.get()) text->SetText(Corvane::CurrencyHelper::Format(amount));
}
