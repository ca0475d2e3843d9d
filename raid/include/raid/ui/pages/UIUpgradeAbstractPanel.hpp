#pragma once
// One card of an upgrade page: its power line, selection frame and buy button. A card redraws its buy
// button whenever a balance changes, except while its own upgrade animation plays.
#include "engine/core/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

class UIUpgradeAbstractPanel : public engine::Component {
public:
    virtual bool IsUnlocked() const = 0;
    virtual void RedrawUpgradeButton() {}
    virtual void OnPanelOpened() {}
    // Bound to the card itself: makes its item the selected one.
    virtual void Select() = 0;
    virtual bool IsNextUpgradeCanBePurchased() const = 0;

    void OnMoneyAmountChanged() {
        if (!isUpgradeAnimationPlaying) RedrawUpgradeButton();
    }
    engine::ui::RectTransform* RectTransform() const { return panelRectTransform.get(); }

    // Editor fields.
    engine::Ref<engine::GameObject> powerObject;
    engine::Ref<engine::ui::Text> powerText;
    engine::Ref<engine::ui::Image> selectionImage;
    engine::Ref<engine::Transform> backgroundTransform;

protected:
    engine::Ref<engine::ui::RectTransform> panelRectTransform;
    bool isUpgradeAnimationPlaying = false;
};
