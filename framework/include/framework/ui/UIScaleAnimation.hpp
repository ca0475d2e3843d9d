#pragma once
// A reusable pop of one element's scale in scaled time: Show overshoots to `scaleMultiplier` and settles
// at 1, Hide swells to it and shrinks to 0. A new Show or Hide kills the running case first.
#include "engine/core/Object.hpp"
#include "framework/core/Callbacks.hpp"
#include "framework/tween/TweenCase.hpp"

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace Corvane {

class UIScaleAnimation {
public:
    UIScaleAnimation() = default;
    explicit UIScaleAnimation(engine::Transform* transform);
    explicit UIScaleAnimation(const engine::GameObject* gameObject);
    explicit UIScaleAnimation(const engine::Component* component);

    // To `scaleMultiplier` in 0.64 x duration (CubicOut), then to 1 in 0.36 x duration (CubicIn).
    void Show(float scaleMultiplier, float duration, float delay = 0.0f, bool immediately = false,
              SimpleCallback onCompleted = {});
    // To `scaleMultiplier` in 0.36 x duration (CubicOut), then to 0 in 0.64 x duration (CubicIn).
    void Hide(float scaleMultiplier, float duration, float delay = 0.0f, bool immediately = false,
              SimpleCallback onCompleted = {});
    // Kills the running case.
    void Unload();

    engine::Transform* Transform() const { return transform.get(); }
    const TweenCasePtr& TweenCase() const { return scaleTweenCase; }

private:
    bool Prepare(SimpleCallback& onCompleted);

    engine::Ref<engine::Transform> transform;
    TweenCasePtr scaleTweenCase;
};

}  // namespace Corvane
