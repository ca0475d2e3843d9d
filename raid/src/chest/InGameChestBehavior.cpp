/*
 * Chest that opens by itself when the player stays near it for openDuration. ChestApproached
 * starts the Open coroutine, which fills a circle and finally calls OpenChest; ChestLeft cancels
 * it. Progress is not kept, so each approach starts from zero.
 */
#include "raid/chest/InGameChestBehavior.hpp"

#include <algorithm>

#include "KillCase.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "framework/tween/Ease.hpp"
#include "framework/tween/TransformTweenCases.hpp"

void InGameChestBehavior::Init(std::vector<::DropData> drop) {
    AbstractChestBehavior::Init(std::move(drop));
    StopOpening();
    KillCase(circleTween);
    if (engine::Transform* holder = fillCircleHolder.get()) holder->SetLocalScale(engine::Vector3(0.0f));
    if (engine::ui::Image* fill = fillCircleImage.get()) fill->SetFillAmount(0.0f);
    isRewarded = false;
}

void InGameChestBehavior::ChestApproached() {
    if (opened) return;
    // Ends a countdown still running from an earlier approach, so that two never advance the same
    // timer.
    StopOpening();
    openCoroutine = StartCoroutine(Open());
}

void InGameChestBehavior::ChestLeft() {
    if (opened) return;
    ScaleCircle(0.0f, 0.2f);
    SetTrigger(IDLE_HASH);
    StopOpening();
}

void InGameChestBehavior::StopOpening() {
    if (openCoroutine) StopCoroutine(openCoroutine);
    openCoroutine = {};
    timer = 0.0f;
}

void InGameChestBehavior::ScaleCircle(float to, float time) {
    engine::Transform* holder = fillCircleHolder.get();
    if (!holder) return;
    KillCase(circleTween);
    circleTween = Corvane::TransformTweenCases::DOScale(holder, to, time)->SetEasing(Corvane::Ease::Type::CubicOut);
}

engine::Routine InGameChestBehavior::Open() {
    SetTrigger(SHAKE_HASH);
    ScaleCircle(1.0f, 0.2f);
    timer = 0.0f;
    while (timer < openDuration) {
        co_await engine::NextFrame{};
        timer += engine::Time::deltaTime();
        // With an openDuration of 2, half a second gives a fill of 0.25. A duration of zero skips
        // the loop and opens the chest directly.
        if (engine::ui::Image* fill = fillCircleImage.get())
            fill->SetFillAmount(openDuration > 0.0f ? timer / openDuration : 1.0f);
    }
    // The routine is about to end, so its handle is dropped and StopOpening will not try to stop
    // it later.
    openCoroutine = {};
    // Otherwise a growing tween could overwrite the zero scale set next.
    KillCase(circleTween);
    if (engine::Transform* holder = fillCircleHolder.get()) holder->SetLocalScale(engine::Vector3(0.0f));
    OpenChest();
}
