#pragma once
// The standard chest: it opens once the player has stood beside it for `openDuration` seconds, a radial
// fill showing how far; stepping away resets it.
#include "engine/core/Routine.hpp"
#include "raid/chest/AbstractChestBehavior.hpp"

namespace engine::ui {
class Image;
}

class InGameChestBehavior : public AbstractChestBehavior {
public:
    void Init(std::vector<::DropData> drop) override;
    void ChestApproached() override;
    void ChestLeft() override;

    // Seconds the player has stood beside it in this approach.
    float OpenTimer() const { return timer; }
    bool IsOpening() const { return bool(openCoroutine); }

    // --- editor fields
    float openDuration = 3.0f;
    engine::Ref<engine::Transform> fillCircleHolder;
    engine::Ref<engine::ui::Image> fillCircleImage;

private:
    engine::Routine Open();
    void ScaleCircle(float to, float time);
    void StopOpening();

    engine::RoutineHandle openCoroutine;
    Corvane::TweenCasePtr circleTween;
    float timer = 0.0f;
};
