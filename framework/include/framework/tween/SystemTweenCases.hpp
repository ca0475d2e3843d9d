#pragma once
// Cases that animate no property of their own: a caller-supplied action over a value range, and a wait
// for an asynchronous scene load.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/AsyncOperation.hpp"
#include "engine/core/Object.hpp"
#include "framework/core/Callbacks.hpp"
#include "framework/tween/TweenCaseFunction.hpp"

namespace Corvane {

class SystemTweenCases {
public:
    template <class T>
    using ActionCallback = std::function<void(T startValue, T resultValue, float state)>;

    // Calls action(start, result, eased progress) every step and action(start, result, 1) on completion;
    // bound to `tweenObject`, so it stops silently once that object is gone.
    template <class T>
    class Action final : public TweenCaseFunction<const engine::Object, T> {
    public:
        Action(const engine::Object* object, ActionCallback<T> action, T start, T result)
            : TweenCaseFunction<const engine::Object, T>(object, std::move(result)), action_(std::move(action)) {
            this->startValue = std::move(start);
        }
        void Invoke(float) override {
            if (action_) action_(this->startValue, this->resultValue, this->Interpolate(this->State()));
        }
        void DefaultComplete() override {
            if (action_) action_(this->startValue, this->resultValue, 1.0f);
        }

    private:
        ActionCallback<T> action_;
    };

    template <class T>
    static TweenCasePtr DOAction(const engine::Object* tweenObject, std::type_identity_t<ActionCallback<T>> action,
                                 T startValue, T resultValue, float time, float delay = 0.0f,
                                 bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::EveryFrame) {
        return tween_detail::Start<Action<T>>("DOAction", tweenObject, time, delay, unscaledTime, tweenType,
                                              std::move(action), std::move(startValue), std::move(resultValue));
    }

    // Completes, and calls `onCompleted`, once the load's progress reaches 1; per frame in real time.
    static TweenCasePtr OnCompleted(const std::shared_ptr<engine::AsyncOperation>& tweenObject,
                                    SimpleCallback onCompleted);
};

}  // namespace Corvane
