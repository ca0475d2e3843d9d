/*
 * Drives the experience bar: level text, a "gained/needed" counter, a front fill and a back fill
 * that runs ahead of it. A gain event starts a star flight; each star hit moves the back fill a
 * step, and the callback handed to the star flight runs UpdateUI, which after a pause brings the
 * front fill and counter up to date and hides the back fill. Fill values and points are read from
 * ExperienceController, while the controller keeps only what is on screen and the running tweens.
 * Init has to run first, since it draws the starting state and subscribes to the event.
 */
#include "raid/experience/ExperienceUIController.hpp"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "framework/tween/Tween.hpp"
#include "raid/experience/ExperienceController.hpp"

namespace {

int RequiredNow() {
    const ExperienceLevelData* data = ExperienceController::CurrentLevelData();
    return data ? data->experienceRequired : 0;
}

int RequiredNext() {
    const ExperienceLevelData* data = ExperienceController::NextLevelData();
    return data ? data->experienceRequired : 0;
}

// Accepts an empty pointer and leaves it empty, so callers can kill a tween whether or not it was
// ever started.
void Kill(Corvane::TweenCasePtr& tweenCase) {
    if (tweenCase) tweenCase->Kill();
    tweenCase.reset();
}

}  // namespace

void ExperienceUIController::OnDestroy() {
    // The listener captures a raw this, so it has to be gone before the object is.
    ExperienceController::ExperienceGained().Remove(gainedListener);
    Kill(whiteFillbarCase);
    Kill(fillTweenCase);
    Kill(floatTweenCase);
    Kill(delayCase);
}

void ExperienceUIController::Init() {
    if (ExperienceStarsManager* stars = starsManager.get()) stars->Init(this);
    UpdateUI(true);
    // Removing the previous listener first keeps a repeated Init from handling one gain twice.
    ExperienceController::ExperienceGained().Remove(gainedListener);
    gainedListener =
        ExperienceController::ExperienceGained().Add(this, [this](int points) { OnExperienceGained(points); });
}

// The instant path writes everything at once and calls onComplete before returning. The other path
// captures its numbers now and shows them half a second later, so later changes to the experience
// need another call.
void ExperienceUIController::UpdateUI(bool instantly, std::function<void()> onComplete) {
    const int r0 = RequiredNow(), r1 = RequiredNext();
    // Points are counted from the start of the current level: with 100 required for this level,
    // 250 for the next and 130 in total, the text reads "30/150".
    const int points = ExperienceController::ExperiencePoints() - r0;
    const float fill = ExperienceController::CurrentFillAmount();
    const std::string range = "/" + std::to_string(r1 - r0);
    const std::string level = std::to_string(ExperienceController::CurrentLevel());
    if (instantly) {
        if (SlicedFilledImage* front = expProgressFillImage.get()) front->SetFillAmount(fill);
        if (SlicedFilledImage* back = expProgressBackFillImage.get()) {
            back->SetFillAmount(fill);
            back->gameObject()->SetActive(false);
        }
        if (engine::ui::Text* text = expLevelText.get()) text->SetText(level);
        if (engine::ui::Text* text = expProgressText.get()) text->SetText(std::to_string(points) + range);
        displayedExpPoints = points;
        if (onComplete) onComplete();
        return;
    }
    const int shownFrom = displayedExpPoints;
    // Stored before the animation starts, so a further call counts on from this target even if the
    // text has not reached it yet.
    displayedExpPoints = points;
    engine::Ref<ExperienceUIController> self(this);
    delayCase = Corvane::Tween::DelayedCall(
        gameObject(), 0.5f, [self, fill, points, shownFrom, range, level, done = std::move(onComplete)] {
            ExperienceUIController* bar = self.get();
            if (!bar) return;
            // With no front image there is no fill tween to carry the completion, so the level
            // text and the callback are handled here.
            if (!bar->expProgressFillImage) {
                if (engine::ui::Text* text = bar->expLevelText.get()) text->SetText(level);
                if (done) done();
                return;
            }
            Kill(bar->fillTweenCase);
            bar->fillTweenCase = SlicedFilledImageExtensions::DOFillAmount(bar->expProgressFillImage.get(), fill, 0.3f)
                                     ->SetEasing(Corvane::Ease::Type::SineIn)
                                     ->OnComplete([self, level, done] {
                                         ExperienceUIController* b = self.get();
                                         if (!b) return;
                                         // The level number changes only once the fill has
                                         // arrived. The back fill is then set level with the front
                                         // one and hidden until the next star hit.
                                         if (engine::ui::Text* text = b->expLevelText.get()) text->SetText(level);
                                         if (done) done();
                                         SlicedFilledImage* front = b->expProgressFillImage.get();
                                         if (SlicedFilledImage* back = b->expProgressBackFillImage.get()) {
                                             if (front) back->SetFillAmount(front->fillAmount());
                                             back->gameObject()->SetActive(false);
                                         }
                                     });
            Kill(bar->floatTweenCase);
            // Same length and easing as the fill, so number and bar move together.
            bar->floatTweenCase =
                Corvane::Tween::DoFloat(bar->gameObject(), float(shownFrom), float(points), 0.3f,
                                        [self, range](float value) {
                                            ExperienceUIController* b = self.get();
                                            if (engine::ui::Text* text = b ? b->expProgressText.get() : nullptr)
                                                text->SetText(std::to_string(int(value)) + range);
                                        })
                    ->SetEasing(Corvane::Ease::Type::SineIn);
        });
}

// Two refreshes follow a gain: one when the star callback runs, and a second when that one
// completes. The second reads the experience afresh and so picks up points added in between.
void ExperienceUIController::OnExperienceGained(int points) {
    engine::Ref<ExperienceUIController> self(this);
    PlayXpGainedAnimation(points, [self] {
        if (ExperienceUIController* bar = self.get())
            bar->UpdateUI(false, [self] {
                if (ExperienceUIController* b = self.get()) b->UpdateUI(false);
            });
    });
}

void ExperienceUIController::PlayXpGainedAnimation(int starsAmount, std::function<void()> onComplete) {
    // Count, total and both fill ends are fixed here for the whole flight; OnStarHitted works from
    // them and must not run with values from an earlier gain.
    hittedStarsAmount = 0;
    fixedStarsAmount = starsAmount;
    targetFillAmount = ExperienceController::CurrentFillAmount();
    SlicedFilledImage* front = expProgressFillImage.get();
    currentFillAmount = front ? front->fillAmount() : 0.0f;

    // From the middle of the screen, on the plane of the stars' holder.
    engine::Vector3 start(0.0f);
    ExperienceStarsManager* stars = starsManager.get();
    engine::ui::RectTransform* holder = stars ? stars->starsHolder.get() : nullptr;
    if (holder) {
        engine::ui::Canvas* canvas = engine::ui::CanvasOf(holder);
        const engine::Vector2 centre(engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f);
        // A null camera is passed when no canvas is found. Without a holder, start stays at the
        // origin.
        engine::ui::RectTransformUtility::ScreenPointToWorldPointInRectangle(
            holder, centre, canvas ? canvas->eventCamera() : nullptr, start);
    }
    engine::Ref<ExperienceUIController> self(this);
    auto landed = [self, done = std::move(onComplete)] {
        if (ExperienceUIController* bar = self.get()) bar->UpdateUI(false, done);
    };
    // Without a stars manager nothing will fly, so the refresh is started directly and onComplete
    // still gets its turn.
    if (!stars) {
        landed();
        return;
    }
    stars->PlayXpGainedAnimation(starsAmount, start, std::move(landed));
}

void ExperienceUIController::OnStarHitted() {
    hittedStarsAmount += 1;
    Kill(whiteFillbarCase);
    SlicedFilledImage* back = expProgressBackFillImage.get();
    if (!back) return;
    back->gameObject()->SetActive(true);
    // The share of stars landed, held to 0..1 so extra hits cannot overshoot, with zero stars
    // giving 0. With 4 of 10 landed and a fill going from 0.2 to 0.7, the back fill heads for 0.2
    // + 0.5 * 0.4 = 0.4.
    const float share =
        fixedStarsAmount == 0 ? 0.0f : std::clamp(float(hittedStarsAmount) / float(fixedStarsAmount), 0.0f, 1.0f);
    whiteFillbarCase = SlicedFilledImageExtensions::DOFillAmount(
                           back, currentFillAmount + (targetFillAmount - currentFillAmount) * share, 0.1f)
                           ->SetEasing(Corvane::Ease::Type::SineIn);
}
