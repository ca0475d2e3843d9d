/*
 * Shows how far the player has come toward a character and announces the unlock at full progress.
 * SetData has to supply the old and new progress and the character before PlayShowAnimation, which
 * runs in stages: the panel grows, the fills move to the new value, then the continue text appears
 * and the page reports itself open. Each stage starts from the completion of the one before, or
 * directly if its widget is absent. ContinueButton leads on to the main menu.
 */
#include "raid/ui/pages/UICharacterSuggestion.hpp"

#include <cmath>

#include "engine/assets/AssetDatabase.hpp"
#include "framework/tween/ImageTweenCases.hpp"
#include "framework/tween/RectTransformTweenCases.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "framework/ui/UIController.hpp"
#include "raid/control/UIGamepadButton.hpp"
#include "raid/ui/pages/UIMainMenu.hpp"
#include "raid/ui/widgets/ButtonSound.hpp"
#include "ServiceState.hpp"
#include "PageParts.hpp"

using namespace pageparts;

namespace {

// Kept outside the page object, so the values don't depend on a page instance's members. Progress
// is a fraction, where 1.0 means unlocked.
struct State {
    float lastProgression = 0.0f;
    float currentProgression = 0.0f;
    engine::Ref<CharacterData> characterData;
};

State& S() { return ServiceState<State>(); }

// Switches the image's whole game object, so its children go with it.
void Show(const engine::Ref<engine::ui::Image>& image, bool shown) {
    if (engine::ui::Image* i = image.get()) i->gameObject()->SetActive(shown);
}

}  // namespace

void UICharacterSuggestion::SetData(float last, float current, CharacterData* character) {
    S().lastProgression = last;
    S().currentProgression = current;
    S().characterData = character;
}

void UICharacterSuggestion::PlayShowAnimation() {
    UIGamepadButton::DisableTag(UIGamepadButtonTag::Game);
    const State& s = S();
    pageparts::Show(nextCharacterText, true);
    pageparts::Show(fillbarObject, true);
    pageparts::Show(characterUnlockedText, false);
    pageparts::Show(unlockedTextObject, false);
    Show(lightBeamImage, false);
    if (engine::ui::Text* text = continueText.get()) text->gameObject()->SetActive(false);

    if (const CharacterData* character = s.characterData.get())
        if (const CharacterStageData* stage = character->GetCurrentStage()) {
            if (engine::ui::Image* image = characterImage.get())
                image->sprite = engine::AssetDatabase::TryGet<engine::ui::Sprite>(stage->lockedSprite);
            if (engine::ui::Image* image = characterFillImage.get())
                image->sprite = engine::AssetDatabase::TryGet<engine::ui::Sprite>(stage->previewSprite);
        }
    if (engine::ui::Image* fill = characterFillImage.get()) fill->SetFillAmount(1.0f - s.lastProgression);
    // The bar begins at the previous progress so that the later tween shows just the gain: from
    // 0.25 to 0.5, for example.
    if (engine::ui::Image* bar = fillbarImage.get()) bar->SetFillAmount(s.lastProgression);
    // Rounding down keeps 100% for a finished unlock: 0.996 reads 99%. The text shows the new
    // value from the start, while the bar still has to catch up.
    SetText(persentageText, std::to_string(int(std::floor(s.currentProgression * 100.0f))) + "%");

    engine::Ref<UICharacterSuggestion> self(this);
    auto grown = [self] {
        UICharacterSuggestion* page = self.get();
        if (!page) return;
        // Read when the panel has finished growing, then captured by value so that the tween
        // target and the unlock test below use the same number.
        const float current = S().currentProgression;
        if (engine::ui::Image* fill = page->characterFillImage.get())
            Corvane::ImageTweenCases::DOFillAmount(fill, 1.0f - current, 0.6f)->SetEasing(Corvane::Ease::Type::CubicOut);
        auto filled = [self, current] {
            UICharacterSuggestion* p = self.get();
            if (!p) return;
            // Only full progress swaps the progress widgets for the unlock texts and the light
            // beam; at 0.8 the bar stays and just the continue text is added.
            if (current >= 1.0f) {
                pageparts::Show(p->nextCharacterText, false);
                pageparts::Show(p->fillbarObject, false);
                pageparts::Show(p->characterUnlockedText, true);
                pageparts::Show(p->unlockedTextObject, true);
                Show(p->lightBeamImage, true);
            }
            if (engine::ui::Text* text = p->continueText.get()) {
                text->gameObject()->SetActive(true);
                text->transform()->SetLocalScale(engine::Vector3(0.0f));
                Corvane::TransformTweenCases::DOScale(text->transform(), 1.0f, 0.3f)
                    ->SetEasing(Corvane::Ease::Type::BackOut);
            }
            // Gamepad buttons with this tag come on only now, together with the continue text, and
            // PlayHideAnimation turns them off again.
            UIGamepadButton::EnableTag(UIGamepadButtonTag::CharacterSuggestion);
            Corvane::UIController::OnPageOpened(p);
        };
        // The bar's tween alone carries the completion callback. Without a bar the last stage is
        // called directly, as the page would otherwise never report itself open.
        if (engine::ui::Image* bar = page->fillbarImage.get())
            Corvane::ImageTweenCases::DOFillAmount(bar, current, 0.6f)
                ->SetEasing(Corvane::Ease::Type::CubicOut)
                ->OnComplete(filled);
        else
            filled();
    };
    // The height grows from 335 to 915 before anything fills; with no panel the sequence goes
    // straight to the fill stage.
    if (engine::ui::RectTransform* panel = panelRectTransform.get()) {
        panel->SetSizeDelta(engine::Vector2(0.0f, 335.0f));
        Corvane::RectTransformTweenCases::DOSize(panel, engine::Vector2(0.0f, 915.0f), 0.4f)
            ->SetEasing(Corvane::Ease::Type::BackOut)
            ->OnComplete(grown);
    } else {
        grown();
    }
}

void UICharacterSuggestion::PlayHideAnimation() {
    UIGamepadButton::DisableTag(UIGamepadButtonTag::CharacterSuggestion);
    // There is no closing animation to wait for, so the page reports itself closed at once.
    Corvane::UIController::OnPageClosed(this);
}

void UICharacterSuggestion::ContinueButton() {
    Corvane::UIController::HidePage<UICharacterSuggestion>();
    Corvane::UIController::ShowPage<UIMainMenu>();
    ButtonSound::Play();
}
