/*
 * Shared behaviour of the upgrade pages: the slide-in, panel scaling, scrolling to the selection,
 * gamepad stepping and the way back to the main menu. Derived pages supply the panels, the
 * selected index, the gamepad tag and their own HidePage. PlayShowAnimation subscribes to every
 * currency so that panels can react to money changes, and both hiding and destroying the page
 * unsubscribe again. The page counts as opened after a fixed delay that covers the opening tweens.
 */
#include "raid/ui/pages/UIUpgradesAbstractPage.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "framework/currency/CurrencyController.hpp"
#include "framework/tween/Ease.hpp"
#include "framework/tween/RectTransformTweenCases.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "framework/tween/Tween.hpp"
#include "framework/ui/NotchSaveArea.hpp"
#include "framework/ui/UIController.hpp"
#include "raid/control/Control.hpp"
#include "raid/control/GamepadControl.hpp"
#include "raid/ui/pages/UIMainMenu.hpp"
#include "raid/ui/widgets/ButtonSound.hpp"

namespace {

constexpr float kHiddenY = -1500.0f;
constexpr float kScrollMargin = 415.0f + 50.0f;

// An empty curve is skipped, leaving the tween's default easing in place. Returns the same tween
// so the call can wrap its creation.
Corvane::TweenCasePtr WithCurve(Corvane::TweenCasePtr tween, const engine::AnimationCurve& curve) {
    if (tween && curve.length() > 0) tween->SetCurveEasing(curve);
    return tween;
}

}  // namespace

void UIUpgradesPage::OnDestroy() { UnsubscribeCurrencies(); }

void UIUpgradesPage::Init() {
    if (engine::ui::Button* back = backButton.get()) {
        gamepadCloseButton = back->GetComponent<UIGamepadButton>();
        back->onClick.Add(this, [this] { BackButton(); });
    }
    // Tablets get a background 60 units taller; the width is unchanged.
    if (Corvane::UIController::IsTablet())
        if (engine::ui::RectTransform* background = backgroundPanelRectTransform.get())
            background->SetSizeDelta(background->sizeDelta() + engine::Vector2(0.0f, 60.0f));
    if (engine::ui::RectTransform* safe = safeAreaRectTransform.get()) Corvane::NotchSaveArea::RegisterRectTransform(safe);
}

// Resets the local transform so the panel doesn't keep offsets from the prefab or from being
// placed under the container. Returns null when no prefab is set, so callers must check.
engine::GameObject* UIUpgradesPage::InstantiatePanel() {
    if (!panelUIPrefab) {
        engine::Log::Error("[Upgrades Page] No card template");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(panelUIPrefab, panelsContainer.get());
    engine::Transform* t = go->transform();
    t->SetLocalPosition(engine::Vector3(0.0f));
    t->SetLocalRotation(engine::math::Identity());
    t->SetLocalScale(engine::Vector3(1.0f));
    return go;
}

// Listener i belongs to currency i because both follow the order of Currencies(), so that order
// must not change while the page is shown. The second bound covers a currency list that has become
// shorter. Clearing the ids makes a repeated call do nothing.
void UIUpgradesPage::UnsubscribeCurrencies() {
    std::vector<Corvane::Currency>& currencies = Corvane::CurrencyController::Currencies();
    for (size_t i = 0; i < currencyListeners.size() && i < currencies.size(); ++i)
        currencies[i].OnCurrencyChanged.Remove(currencyListeners[i]);
    currencyListeners.clear();
}

// Content moves opposite to the panel: x 1465 gives -(1465 - 465) = -1000. A panel near the start
// can give a positive value, such as 265 for x 200, which ScrollContentTo limits to 0. A missing
// panel gives 0, the start of the list.
float UIUpgradesPage::ScrollTarget(const UIUpgradeAbstractPanel* panel) {
    const engine::ui::RectTransform* rect = panel ? panel->RectTransform() : nullptr;
    return rect ? -(rect->anchoredPosition().x - kScrollMargin) : 0.0f;
}

void UIUpgradesPage::ScrollContentTo(float x) {
    engine::ui::ScrollRect* scroll = scrollView.get();
    engine::ui::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return;
    const float width = content->rect().width;
    engine::Vector2 position = content->anchoredPosition();
    // Keeps the content between its start and its full width. With a width of 2000, a target of
    // 265 becomes 0 and -2500 becomes -2000.
    position.x = std::clamp(x, -width, 0.0f);
    content->SetAnchoredPosition(position);
    scroll->StopMovement();
}

void UIUpgradesPage::PlayShowAnimation() {
    // Two shows without a hide between them would otherwise leave every currency with two
    // listeners.
    UnsubscribeCurrencies();
    for (Corvane::Currency& currency : Corvane::CurrencyController::Currencies())
        currencyListeners.push_back(currency.OnCurrencyChanged.Add(this, [this](Corvane::Currency&, int) {
            // Panels() is asked on each change, so the listener doesn't depend on a list captured
            // when the page opened.
            for (UIUpgradeAbstractPanel* panel : Panels()) panel->OnMoneyAmountChanged();
        }));

    if (engine::ui::RectTransform* background = backgroundPanelRectTransform.get()) {
        background->SetAnchoredPosition(engine::Vector2(0.0f, kHiddenY));
        auto slide = Corvane::RectTransformTweenCases::DOAnchoredPosition(background, engine::Vector2(0.0f), 0.3f);
        // The overshoot easing is optional: if it isn't registered under this name, the slide
        // keeps its default.
        if (Corvane::Ease::Function easing = Corvane::Ease::GetCustomEasingFunction("BackOutLight"))
            slide->SetCustomEasing(std::move(easing));
    }

    const std::vector<UIUpgradeAbstractPanel*> panels = Panels();
    const int selected = SelectedIndex();
    // The jump happens before the panels scale up, so the selected one grows in view. The range
    // check covers a page with no panels.
    if (selected >= 0 && selected < int(panels.size())) ScrollContentTo(ScrollTarget(panels[size_t(selected)]));
    for (size_t i = 0; i < panels.size(); ++i) {
        UIUpgradeAbstractPanel* panel = panels[i];
        const bool isSelected = int(i) == selected;
        panel->transform()->SetLocalScale(engine::Vector3(0.0f));
        // The selected panel starts 0.1 s ahead of the others and is full size at 0.5 s, while the
        // rest finish at 0.6 s.
        WithCurve(Corvane::TransformTweenCases::DOScale(panel->transform(), 1.0f, 0.3f, isSelected ? 0.2f : 0.3f),
                  isSelected ? selectedPanelScaleAnimationCurve : panelScaleAnimationCurve);
        panel->OnPanelOpened();
    }

    engine::Ref<UIUpgradesPage> self(this);
    // At 0.9 s the slide and all scale tweens are over. Gamepad buttons are enabled just before
    // the page is reported open.
    Corvane::Tween::DelayedCall(gameObject(), 0.9f, [self] {
        if (UIUpgradesPage* page = self.get()) {
            page->EnableGamepadButtonTag();
            Corvane::UIController::OnPageOpened(page);
        }
    });
}

void UIUpgradesPage::PlayHideAnimation() {
    UnsubscribeCurrencies();
    Corvane::UIController::OnPageClosed(this);
}

void UIUpgradesPage::BackButton() {
    // The main menu is shown from the hide callback, so it doesn't open until this page has been
    // hidden. HidePage comes from the derived page, which knows its own type.
    HidePage([] { Corvane::UIController::ShowPage<UIMainMenu>(); });
    ButtonSound::Play();
}

// Moves one panel left or right and stops at both ends. A locked neighbour blocks the step and is
// not skipped, so panels beyond it can't be reached this way.
void UIUpgradesPage::MoveSelection(int step) {
    const std::vector<UIUpgradeAbstractPanel*> panels = Panels();
    const int next = SelectedIndex() + step;
    if (next < 0 || next >= int(panels.size()) || !panels[size_t(next)]->IsUnlocked()) return;
    panels[size_t(next)]->Select();
    ScrollContentTo(ScrollTarget(panels[size_t(next)]));
}

void UIUpgradesPage::Update() {
    engine::ui::Canvas* canvas = Canvas();
    // The order matters: the input type is asked for only once Control is initialized. A disabled
    // canvas means the page isn't showing, so the d-pad must not change the selection.
    if (!canvas || !canvas->enabled() || !Control::IsInitialized() || Control::GetInputType() != InputType::Gamepad)
        return;
    // If both directions are pressed in the same frame, left wins and a single step is made.
    if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::DLeft))
        MoveSelection(-1);
    else if (GamepadControl::WasButtonPressedThisFrame(GamepadButtonType::DRight))
        MoveSelection(1);
}
