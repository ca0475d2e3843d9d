/*
 * Shows balance figures as text on the screen and keeps them current. Create builds a nested
 * canvas under the main UI canvas, puts a text object on it and returns the component. While
 * enabled, the component listens to the balance controller's update event and composes the whole
 * text again at each one. The Text has to be on the object before this component, because Awake
 * looks it up there.
 */
#include "raid/balance/BalanceDebugText.hpp"

#include "enemy/RoomView.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/ui/UIController.hpp"
#include "raid/balance/BalanceController.hpp"

namespace {

engine::ui::RectTransform* RectOf(engine::GameObject* go) {
    return dynamic_cast<engine::ui::RectTransform*>(go->transform());
}

void ResetPose(engine::Transform* t) {
    t->SetLocalPositionAndRotation(engine::Vector3(0.0f), engine::math::Identity());
    t->SetLocalScale(engine::Vector3(1.0f));
}

}  // namespace

// Returns null when there is no main canvas, so the caller has to check the result.
BalanceDebugText* BalanceDebugText::Create() {
    engine::ui::Canvas* root = Corvane::UIController::MainCanvas();
    if (!root) return nullptr;
    engine::GameObject* canvasObject =
        engine::GameObject::CreateWith<engine::ui::RectTransform>("[Balance Canvas]", root->transform());
    ResetPose(canvasObject->transform());
    engine::ui::RectTransform* canvasRect = RectOf(canvasObject);
    // Anchors in opposite corners with a zero size delta stretch the canvas over its whole parent.
    canvasRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    canvasRect->SetSizeDelta({0.0f, 0.0f});
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 99;

    engine::GameObject* textObject =
        engine::GameObject::CreateWith<engine::ui::RectTransform>("[Dev Text]", canvasObject->transform());
    ResetPose(textObject->transform());
    engine::ui::RectTransform* textRect = RectOf(textObject);
    // Anchors and pivot all sit at the top-left corner, so the position below puts the box 35
    // units right of the parent's corner and 325 down.
    textRect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    textRect->SetPivot({0.0f, 1.0f});
    textRect->SetSizeDelta({300.0f, 145.0f});
    textRect->SetAnchoredPosition({35.0f, -325.0f});
    auto* text = textObject->AddComponent<engine::ui::Text>();
    text->fontSize = 28;
    auto* debug = textObject->AddComponent<BalanceDebugText>();
    // Fills the text at once; otherwise it would stay without figures until the next balance
    // event.
    debug->UpdateText();
    return debug;
}

void BalanceDebugText::Awake() { difficultyText = GetComponent<engine::ui::Text>(); }

void BalanceDebugText::OnEnable() {
    listener = BalanceController::BalanceUpdated().Add(this, [this](bool) { UpdateText(); });
}

// Needs the handle that OnEnable stored, so the two must stay paired.
void BalanceDebugText::OnDisable() { BalanceController::BalanceUpdated().Remove(listener); }

std::string BalanceDebugText::Compose() {
    // Both indices count from zero and are shown from one: world 0, level 4 reads "lvl: 1-5".
    return "lvl: " + std::to_string(RoomView::WorldIndex() + 1) + "-" + std::to_string(RoomView::LevelIndex() + 1) +
           "\npwr: " + std::to_string(BalanceController::CurrentGeneralPower()) + "/" +
           std::to_string(BalanceController::PowerRequirement()) +
           "\nupg: " + std::to_string(BalanceController::UpgradesDifference()) +
           "\ndif: " + BalanceController::CurrentDifficulty().note;
}

void BalanceDebugText::UpdateText() {
    if (engine::ui::Text* text = difficultyText.get()) text->SetText(Compose());
}
