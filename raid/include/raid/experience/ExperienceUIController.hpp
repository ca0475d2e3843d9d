#pragma once
// The main menu's experience bar: the level number, the points within the level, a front bar and a
// lighter back bar that runs ahead of it while stars land. Applied points first fly in as stars, then
// the front bar fills after half a second.
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/ui/Text.hpp"
#include "framework/tween/TweenCase.hpp"
#include "raid/experience/ExperienceStarsManager.hpp"
#include "raid/ui/widgets/SlicedFilledImage.hpp"

class ExperienceUIController : public engine::Component {
public:
    void OnDestroy() override;

    // Readies the stars, draws the bar at once and listens to ExperienceGained.
    void Init();
    // The bar, level and points text for the current experience: at once, or animated after 0.5 s.
    void UpdateUI(bool instantly, std::function<void()> onComplete = {});
    void OnExperienceGained(int points);
    // One star per point; the bar follows once all have landed.
    void PlayXpGainedAnimation(int starsAmount, std::function<void()> onComplete);
    // A landing star: the back bar runs ahead by that star's share of the gain.
    void OnStarHitted();

    int DisplayedExpPoints() const { return displayedExpPoints; }

    // Editor fields.
    engine::Ref<SlicedFilledImage> expProgressFillImage;
    engine::Ref<SlicedFilledImage> expProgressBackFillImage;
    engine::Ref<engine::ui::Text> expLevelText;
    engine::Ref<engine::ui::Text> expProgressText;
    engine::Ref<ExperienceStarsManager> starsManager;

private:
    int displayedExpPoints = 0;
    int hittedStarsAmount = 0;
    int fixedStarsAmount = 0;
    float currentFillAmount = 0.0f;
    float targetFillAmount = 0.0f;
    Corvane::TweenCasePtr whiteFillbarCase, fillTweenCase, floatTweenCase, delayCase;
    engine::ListenerId gainedListener = 0;
};
