/*
 * Drives a menu tab that draws attention to itself when something is available behind it. Init
 * records the rest position and hooks up the click; OnWindowOpened resets the tab and, if the
 * derived class asks for a highlight, shows the badge, tints the tab and then sets it moving.
 * Disable blocks this until Activate.
 */
#include "raid/ui/pages/MenuPanelButton.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/tween/GraphicTweenCases.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/ui/widgets/TabAnimation.hpp"

namespace {

constexpr float kRaise = 30.0f;
constexpr float kRunTime = 1.2f;

}  // namespace

void MenuPanelButton::OnDestroy() { KillMovement(); }

void MenuPanelButton::Init() {
    canvasGroup = gameObject()->GetOrAddComponent<engine::ui::CanvasGroup>();
    if (!button) button = GetComponent<engine::ui::Button>();
    gamepadButton = button ? button->gameObject()->GetComponent<UIGamepadButton>() : nullptr;
    rectTransform = button ? engine::ui::RectOf(button.get()) : engine::ui::RectOf(gameObject());
    // Later resets return to this position, so Init has to run while the tab is at rest, not
    // raised.
    if (engine::ui::RectTransform* rect = rectTransform.get()) defaultAnchoredPosition = rect->anchoredPosition();
    if (engine::ui::Button* b = button.get()) {
        // Dropping the earlier handler first keeps a second Init from making one click count
        // twice.
        b->onClick.Remove(clickListener);
        clickListener = b->onClick.Add(this, [this] { OnButtonClicked(); });
    }
    isActive = true;
}

void MenuPanelButton::KillMovement() {
    if (movementTweenCase) movementTweenCase->Kill();
    if (colorTweenCase) colorTweenCase->Kill();
    movementTweenCase.reset();
    colorTweenCase.reset();
}

void MenuPanelButton::ShowBadge(bool shown) {
    if (engine::GameObject* badge = notificationObject.get()) badge->SetActive(shown);
}

void MenuPanelButton::OnWindowOpened() {
    if (!isActive) return;
    KillMovement();
    // Position and colour start from their defaults, so a tween cut off halfway leaves no trace.
    if (engine::ui::RectTransform* rect = rectTransform.get()) rect->SetAnchoredPosition(defaultAnchoredPosition);
    if (engine::ui::Image* tab = tabImage.get()) tab->color = defaultColor;
    if (!IsHighlightRequired()) {
        ShowBadge(false);
        return;
    }
    ShowBadge(true);
    engine::ui::Image* tab = tabImage.get();
    if (!tab) return;
    engine::Ref<MenuPanelButton> self(this);
    colorTweenCase = Corvane::GraphicTweenCases::DOColor(tab, notificationColor, 0.3f, 0.3f)->OnComplete([self] {
        MenuPanelButton* b = self.get();
        engine::ui::RectTransform* rect = b ? b->rectTransform.get() : nullptr;
        if (!rect) return;
        // A tab resting at y 10 gets a raised position of y 40. The movement starts only once the
        // colour tween is done, and its handle is kept so that KillMovement can stop it.
        const engine::Vector2 raised = b->defaultAnchoredPosition + engine::Vector2(0.0f, kRaise);
        auto tab = std::make_shared<TabAnimation>(rect, b->defaultAnchoredPosition, raised, kRunTime);
        tab->SetEasing(Corvane::Ease::Type::QuadOutIn);
        b->movementTweenCase = tab->StartTween();
    });
}

void MenuPanelButton::OnWindowClosed() {
    // The tween goes first, as a live one could move the tab again after the reset.
    KillMovement();
    if (engine::ui::RectTransform* rect = rectTransform.get()) rect->SetAnchoredPosition(defaultAnchoredPosition);
}

void MenuPanelButton::Disable() {
    // While this is false OnWindowOpened returns at once, so the tab keeps its disabled colour and
    // hidden badge.
    isActive = false;
    if (engine::ui::Button* b = button.get()) b->SetInteractable(false);
    if (engine::ui::Image* tab = tabImage.get()) tab->color = disabledColor;
    if (engine::ui::RectTransform* rect = rectTransform.get()) rect->SetAnchoredPosition(defaultAnchoredPosition);
    ShowBadge(false);
    if (engine::ui::CanvasGroup* group = canvasGroup.get()) group->alpha = 0.5f;
    KillMovement();
}

void MenuPanelButton::Activate() {
    isActive = true;
    if (engine::ui::Button* b = button.get()) b->SetInteractable(true);
    if (engine::ui::CanvasGroup* group = canvasGroup.get()) group->alpha = 1.0f;
    // Restores the default colour and decides on the badge anew; isActive must already be true
    // here.
    OnWindowOpened();
}
