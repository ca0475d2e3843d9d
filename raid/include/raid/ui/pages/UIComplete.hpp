#pragma once
// The template's level-complete page: the level number, the coins and experience won counting up, and
// the weapon cards won (each weapon once) with their progress. Its continue button raises Continued,
// which the level flow answers (back to the menu scene); the page itself ends nothing.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Templates.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "framework/pool/Pool.hpp"
#include "framework/ui/UIPage.hpp"
#include "raid/ui/widgets/DotsBackground.hpp"
#include "raid/weapons/WeaponData.hpp"

class UIComplete : public Corvane::UIPage {
public:
    static constexpr const char* LEVEL_TEXT = "LEVEL {0}-{1}";
    static constexpr const char* PLUS_TEXT = "+{0}";

    void OnDestroy() override;
    void Init() override;
    void PlayShowAnimation() override;
    void PlayHideAnimation() override;

    // World and level as 1-based numbers.
    void SetData(int currentWorld, int currentLevel, int collectedMoney, int collectedExperience,
                 const std::vector<WeaponData*>& collectedCards);
    void UpdateExperienceLabel(int experience);
    // Button sound, then Continued.
    void OnContinueButtonClicked();

    // The level flow's answer to the continue button.
    static engine::Event<>& Continued();
    // "+05": at least two digits, as the counters write them.
    static std::string PlusText(float value);

    // Editor fields.
    engine::Ref<DotsBackground> dotsBackground;
    engine::Ref<engine::ui::RectTransform> panelRectTransform;
    engine::Ref<engine::ui::CanvasGroup> panelContentCanvasGroup;
    engine::Ref<engine::ui::Text> levelText;
    engine::ObjectTemplate dropCardPrefab;  // its root carries a DroppedCardPanel
    engine::Ref<engine::Transform> cardsContainerTransform;
    engine::Ref<engine::ui::Text> experienceGainedText;
    engine::Ref<engine::ui::Text> moneyGainedText;
    engine::Ref<engine::ui::Button> continueButton;

    // Written by the level flow before the page shows.
    int currentWorld = 0;
    int currentLevel = 0;
    int collectedMoney = 0;
    int32_t collectedExperience = 0;
    std::vector<engine::Ref<WeaponData>> collectedCards;

private:
    void Opened();

    std::unique_ptr<Corvane::Pool> cardsUIPool;
};
