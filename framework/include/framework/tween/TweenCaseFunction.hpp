#pragma once
// The base of every case kind that animates one object from a start value to a result value, and the
// pieces the builder families share: a property case over a getter and setter, and the one sequence
// every builder follows (create on the object, delay, duration, time mode, update method, start).
#include <concepts>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/Object.hpp"
#include "framework/tween/TweenCase.hpp"

namespace Corvane {

template <class TBaseObject, class TValue>
class TweenCaseFunction : public TweenCase {
public:
    TweenCaseFunction(TBaseObject* object, TValue result) : tweenObject(object), resultValue(std::move(result)) {
        if constexpr (requires { object->gameObject(); })
            SetParentObject(object ? object->gameObject() : nullptr);
        else
            SetParentObject(object);
    }
    // Valid while the animated object lives.
    bool Validate() override { return tweenObject.get() != nullptr; }

protected:
    engine::Ref<TBaseObject> tweenObject;
    TValue startValue{};
    TValue resultValue;
};

namespace tween_detail {

template <class V>
V LerpUnclamped(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}

// A case that logs why it will never run; builders hand it back for a missing object so chained calls
// stay harmless.
TweenCasePtr MissingObject(const char* builder);

template <class Case, class Target, class... Args>
TweenCasePtr Start(const char* builder, Target* target, float time, float delay, bool unscaledTime,
                   UpdateMethod method, Args&&... args) {
    if (!target) return MissingObject(builder);
    auto c = std::make_shared<Case>(target, std::forward<Args>(args)...);
    c->SetDelay(delay);
    c->SetDuration(time);
    c->SetUnscaledMode(unscaledTime);
    c->SetUpdateMethod(method);
    return c->StartTween();
}

// Waits, practically without end, until `Done{}(object)` holds, then completes.
template <class T, class Done>
class WaitCase final : public TweenCaseFunction<T, bool> {
public:
    explicit WaitCase(T* object) : TweenCaseFunction<T, bool>(object, true) {}
    void Invoke(float) override {
        if (T* t = this->tweenObject.get(); t && Done{}(*t)) this->Complete();
    }
    void DefaultComplete() override {}
};

template <class T, class Done>
TweenCasePtr StartWait(const char* builder, T* target, float delay, bool unscaledTime, UpdateMethod method) {
    return Start<WaitCase<T, Done>>(builder, target, std::numeric_limits<float>::max(), delay, unscaledTime, method);
}

}  // namespace tween_detail

// Tweens one property, read and written through `Property`:
//   struct P { using Target = ...; using Value = ...; static Value Get(const Target&); static void Set(Target&, const Value&); };
// and optionally `static Value Lerp(const Value&, const Value&, float)` for values that do not lerp
// component-wise. Unclamped, so overshooting curves overshoot.
template <class Property>
class PropertyTweenCase : public TweenCaseFunction<typename Property::Target, typename Property::Value> {
    using Base = TweenCaseFunction<typename Property::Target, typename Property::Value>;

public:
    using Target = typename Property::Target;
    using Value = typename Property::Value;

    PropertyTweenCase(Target* target, Value result) : Base(target, std::move(result)) {
        if (target) this->startValue = Property::Get(*target);
    }
    void Invoke(float) override {
        if (Target* t = this->tweenObject.get()) Property::Set(*t, Lerp(this->Interpolate(this->State())));
    }
    void DefaultComplete() override {
        if (Target* t = this->tweenObject.get()) Property::Set(*t, this->resultValue);
    }

private:
    Value Lerp(float t) const {
        if constexpr (requires { Property::Lerp(this->startValue, this->resultValue, t); })
            return Property::Lerp(this->startValue, this->resultValue, t);
        else
            return tween_detail::LerpUnclamped(this->startValue, this->resultValue, t);
    }
};

}  // namespace Corvane
