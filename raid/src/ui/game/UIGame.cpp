#include "raid/ui/game/UIGame.hpp"

#include "engine/ui/Text.hpp"
#include "framework/currency/CurrencyHelper.hpp"
#include "framework/ui/UIController.hpp"

void UIGame::Init() {}

void UIGame::PlayShowAnimation() { Corvane::UIController::OnPageOpened(this); }

void UIGame::PlayHideAnimation() { Corvane::UIController::OnPageClosed(this); }

void UIGame::InitRoomsUI(int count) {
    roomsCount = count < 0 ? 0 : count;
    reachedRoom = 0;
}

void UIGame::UpdateReachedRoomUI(int roomIndex) {
    if (roomsCount > 0) reachedRoom = ((roomIndex % roomsCount) + roomsCount) % roomsCount;
}

void UIGame::UpdateCoinsText(int amount) {
    if (engine::ui::Text* text = coinsText.get()) text->SetText(Corvane::CurrencyHelper::Format(amount));
}
