#pragma once
// One running tween: delay, duration, progress, easing, pause, scaled or unscaled time, time-reached and
// completion callbacks. Every case kind derives from it and says how it checks its object (`Validate`),
// applies the value for the current progress (`Invoke`) and applies the final value (`DefaultComplete`).
//
// Cases are shared: the engine holds a case while it runs, and whoever started it may keep the returned
// pointer to pause, complete or kill it later. A case holds only weak references to the objects it
// animates, so a destroyed object ends its case silently. A completion callback that captures the
// case's own pointer keeps the case alive for good: capture a weak_ptr instead.
#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.hpp"
#include "engine/core/Object.hpp"
#include "framework/core/Callbacks.hpp"
#include "framework/tween/Ease.hpp"
#include "framework/tween/UpdateMethod.hpp"

namespace Corvane {

class TweenCase;
class TweensHolder;
using TweenCasePtr = std::shared_ptr<TweenCase>;

class TweenCase : public std::enable_shared_from_this<TweenCase> {
public:
    // A time-reached callback: fires once the state reaches `t` (unless that step completes the case).
    struct CallbackData {
        SimpleCallback callback;
        float t = 0.0f;
    };

    TweenCase();
    virtual ~TweenCase();
    TweenCase(const TweenCase&) = delete;
    TweenCase& operator=(const TweenCase&) = delete;

    // What each kind provides.
    virtual bool Validate() = 0;                 // false once the animated object is gone
    virtual void Invoke(float deltaTime) = 0;    // applies the value for the current state
    virtual void DefaultComplete() = 0;          // applies the final value

    // Builder; every call returns the case so calls chain.
    TweenCasePtr SetDelay(float delay);  // also restarts the delay already consumed
    TweenCasePtr SetDuration(float duration);
    TweenCasePtr SetUnscaledMode(bool isUnscaled);
    TweenCasePtr SetUpdateMethod(UpdateMethod updateMethod);  // only before StartTween
    TweenCasePtr SetEasing(Ease::Type ease);
    TweenCasePtr SetCurveEasing(engine::AnimationCurve curve);
    TweenCasePtr SetCustomEasing(Ease::Function easeFunction);
    TweenCasePtr OnComplete(SimpleCallback callback);
    TweenCasePtr OnTimeReached(float t, SimpleCallback callback);
    // Hands the case to the engine. A case that a holder still holds is not added twice.
    virtual TweenCasePtr StartTween();

    // Control.
    TweenCasePtr Kill();  // ends the case without completion callbacks
    void Complete();      // unpauses and completes on the case's next step
    void Pause();
    void Resume();
    void Reset();  // state back to 0
    float Interpolate(float p) const { return easeFunction_->Interpolate(p); }
    void UpdateState(float deltaTime);
    void UpdateDelay(float deltaTime);
    void InvokeCompleteEvent();

    // Read-only state.
    int ActiveID() const { return activeId_; }  // slot in its holder; -1 when not held
    bool IsActive() const { return isActive_; }
    float CurrentDelay() const { return currentDelay_; }
    float Delay() const { return delay_; }
    float State() const { return state_; }
    int UpdateMethodIndex() const { return updateMethodIndex_; }
    Corvane::UpdateMethod GetUpdateMethod() const { return Corvane::UpdateMethod(updateMethodIndex_); }
    float Duration() const { return duration_; }
    bool IsPaused() const { return isPaused_; }
    bool IsUnscaled() const { return isUnscaled_; }
    bool IsCompleted() const { return isCompleted_; }
    bool IsKilling() const { return isKilling_; }
    // The animated (or owning) object; null for a case bound to nothing, or once it is gone.
    const engine::Object* ParentObject() const { return parentObject_.get(); }
    const Ease::Function& EaseFunction() const { return easeFunction_; }

protected:
    // Binds the case to the object it animates or that owns its callbacks.
    void SetParentObject(const engine::Object* object) { parentObject_ = engine::Ref<const engine::Object>(object); }
    // True unless the case was bound to an object that is gone since.
    bool ParentAlive() const { return !parentObject_.expired(); }
    TweenCasePtr Self();

private:
    friend class TweensHolder;
    // Marks the case for removal by its holder, once.
    void MarkKilled();

    int activeId_ = -1;
    bool isActive_ = false;
    float currentDelay_ = 0.0f;
    float delay_ = 0.0f;
    float state_ = 0.0f;
    int updateMethodIndex_ = 0;
    float duration_ = 0.0f;
    bool isPaused_ = false;
    bool isUnscaled_ = false;
    bool isCompleted_ = false;
    bool isKilling_ = false;
    Ease::Function easeFunction_;
    std::vector<SimpleCallback> tweenCompleted_;
    std::vector<CallbackData> callbackData_;
    engine::Ref<const engine::Object> parentObject_;
    TweensHolder* holder_ = nullptr;  // the holder that holds the case now
};

}  // namespace Corvane
