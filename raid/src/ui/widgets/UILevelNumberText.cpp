/*
 * Shows and hides the level label with a scale animation and keeps the current label reachable
 * through Instance. Awake registers it and sets up the animation that Show and Hide use.
 */
#include "raid/ui/widgets/UILevelNumberText.hpp"

#include "ServiceState.hpp"

namespace {

struct State {
    engine::Ref<UILevelNumberText> instance;
};

State& S() { return ServiceState<State>(); }

}  // namespace

void UILevelNumberText::Awake() {
    S().instance = this;
    if (!levelNumberText) levelNumberText = GetComponent<engine::ui::Text>();
    uIScalableObject = Corvane::UIScaleAnimation(this);
}

void UILevelNumberText::Start() { UpdateLevelNumber(); }

void UILevelNumberText::OnDestroy() {
    uIScalableObject.Unload();
    // Clears the slot only if it still holds this label, so destroying an older one does not
    // unregister its successor.
    if (S().instance.get() == this) S() = State{};
}

void UILevelNumberText::Show() {
    isDisplayed = true;
    if (engine::ui::Text* label = levelNumberText.get()) label->SetEnabled(true);
    uIScalableObject.Show(1.05f, 0.5f);
}

void UILevelNumberText::Hide() {
    engine::Ref<UILevelNumberText> self(this);
    // The text stays enabled until the hide animation ends; the ref covers the label being
    // destroyed meanwhile.
    uIScalableObject.Hide(1.05f, 0.5f, 0.0f, false, [self] {
        UILevelNumberText* label = self.get();
        if (!label) return;
        label->isDisplayed = false;
        if (engine::ui::Text* t = label->levelNumberText.get()) t->SetEnabled(false);
    });
}

void UILevelNumberText::UpdateLevelNumber() {
    if (engine::ui::Text* label = levelNumberText.get()) label->SetText("LEVEL X");
}

UILevelNumberText* UILevelNumberText::Instance() { return S().instance.get(); }
