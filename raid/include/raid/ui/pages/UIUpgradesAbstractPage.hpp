#pragma once
// A full-screen upgrade page: a horizontal row of cards that slides up with the background, scrolls to
// the selected card and pops the cards in; the gamepad's left and right move the selection over
// unlocked cards. While open, every balance change lets each card redraw its buy button. The back button
// hides the page and returns to the main menu.
#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "framework/core/Callbacks.hpp"
#include "framework/ui/UIPage.hpp"
#include "raid/control/UIGamepadButton.hpp"
#include "raid/ui/pages/UIUpgradeAbstractPanel.hpp"

class UIUpgradesPage : public Corvane::UIPage {
public:
    void OnDestroy() override;
    void Update() override;

    // The back button, the tablet's taller background, the safe area.
    void Init() override;
    // Slide up, scroll to the selected card, pop the cards in; opened after 0.9 s.
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    virtual void EnableGamepadButtonTag() = 0;
    virtual void HidePage(Corvane::SimpleCallback onHidden) = 0;
    virtual int SelectedIndex() const = 0;
    // Bound to the back button: hide, then the main menu.
    void BackButton();

    // The cards in order.
    virtual std::vector<UIUpgradeAbstractPanel*> Panels() const = 0;
    // Content x that brings `panel` into view: -(panel x - 415 - 50).
    static float ScrollTarget(const UIUpgradeAbstractPanel* panel);

    // Editor fields.
    engine::Ref<engine::ui::RectTransform> safeAreaRectTransform;
    engine::Ref<engine::ui::Button> backButton;
    engine::ObjectTemplate panelUIPrefab;  // its root carries the page's card component
    engine::Ref<engine::Transform> panelsContainer;
    engine::Ref<engine::ui::RectTransform> backgroundPanelRectTransform;
    engine::Ref<engine::ui::RectTransform> closeButtonRectTransform;
    engine::Ref<engine::ui::ScrollRect> scrollView;
    engine::AnimationCurve panelScaleAnimationCurve;
    engine::AnimationCurve selectedPanelScaleAnimationCurve;

protected:
    engine::GameObject* InstantiatePanel();
    void UnsubscribeCurrencies();
    // The content to x, clamped to [-content width, 0], its movement stopped.
    void ScrollContentTo(float x);
    void MoveSelection(int step);

    engine::Ref<UIGamepadButton> gamepadCloseButton;

private:
    std::vector<engine::ListenerId> currencyListeners;
};

template <class TPanel, class TData>
class UIUpgradesAbstractPage : public UIUpgradesPage {
public:
    // The card of `data`; null when none shows it.
    virtual TPanel* GetPanel(const TData* data) const = 0;

    std::vector<UIUpgradeAbstractPanel*> Panels() const override {
        std::vector<UIUpgradeAbstractPanel*> panels;
        for (const engine::Ref<TPanel>& panel : itemPanels)
            if (TPanel* p = panel.get()) panels.push_back(p);
        return panels;
    }

protected:
    // A new card from the template under the container, local transform reset.
    TPanel* AddNewPanel() {
        engine::GameObject* go = InstantiatePanel();
        TPanel* panel = go ? go->GetComponent<TPanel>() : nullptr;
        if (panel) itemPanels.emplace_back(panel);
        return panel;
    }

    std::vector<engine::Ref<TPanel>> itemPanels;
};
