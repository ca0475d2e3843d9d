#pragma once
// The level number label of the template pages ("LEVEL X"), shown and hidden with a scale pop.
#include "engine/core/Component.hpp"
#include "engine/ui/Text.hpp"
#include "framework/ui/UIScaleAnimation.hpp"

class UILevelNumberText : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void UpdateLevelNumber();

    static UILevelNumberText* Instance();
    bool IsDisplayed() const { return isDisplayed; }

    engine::Ref<engine::ui::Text> levelNumberText;

private:
    bool isDisplayed = false;
    Corvane::UIScaleAnimation uIScalableObject;
};
