#pragma once
// The page shown after a level that brought the next character nearer: the bar fills from the last
// progress to the current one and, at 100%, the character is announced as unlocked.
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "framework/ui/UIPage.hpp"
#include "raid/characters/CharacterData.hpp"

class UICharacterSuggestion : public Corvane::UIPage {
public:
    void Init() override {}
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    // Progress 0..1 before and after the level, and the character it leads to.
    static void SetData(float lastProgression, float currentProgression, CharacterData* character);
    // Bound to the continue button: back to the main menu.
    void ContinueButton();

    // Editor fields.
    engine::Ref<engine::ui::RectTransform> panelRectTransform;
    engine::Ref<engine::GameObject> nextCharacterText;
    engine::Ref<engine::GameObject> characterUnlockedText;
    engine::Ref<engine::ui::Image> characterImage;
    engine::Ref<engine::GameObject> fillbarObject;
    engine::Ref<engine::ui::Image> characterFillImage;
    engine::Ref<engine::ui::Image> lightBeamImage;
    engine::Ref<engine::ui::Image> fillbarImage;
    engine::Ref<engine::GameObject> unlockedTextObject;
    engine::Ref<engine::ui::Text> continueText;
    engine::Ref<engine::ui::Text> persentageText;
};
