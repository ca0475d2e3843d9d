#pragma once
// The tween engine: one component on the object that survives scene loads, holding the running cases of
// the three update phases, plus delayed calls, value tweens, condition waits and next-frame calls.
//
// Binding: the overloads that take an `owner` end their case silently once that object is destroyed,
// so a delayed call made by a scene component never runs after its scene is gone. Use them whenever the
// callback touches a scene object.
#include <array>
#include <functional>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "framework/core/Callbacks.hpp"
#include "framework/tween/TweenCase.hpp"
#include "framework/tween/TweenCaseCollection.hpp"
#include "framework/tween/TweensHolder.hpp"
#include "framework/tween/UpdateMethod.hpp"

namespace Corvane {

using ColorCallback = std::function<void(engine::Color value)>;
using ConditionCallback = std::function<void(TweenCase& tweenCase)>;

class Tween final : public engine::Component {
public:
    // Holder indices that the three engine callbacks tick.
    static constexpr int TWEEN_UPDATE = 0;
    static constexpr int TWEEN_FIXED_UPDATE = 1;
    static constexpr int TWEEN_LATE_UPDATE = 2;

    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    // Becomes the live engine, keeps its object across scene loads and builds the three holders with
    // these capacities (any cases already held are dropped). `systemLogs` is not used.
    void Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool systemLogs);

    static Tween* instance();
    // The three holders, indexed by UpdateMethod. Empty until Init.
    static std::array<TweensHolder*, kUpdateMethodCount> Tweens();

    // Puts a case into the holder of its update method (and into the open collection, if any).
    static void AddTween(const TweenCasePtr& tweenCase);
    static void Pause(UpdateMethod tweenType);
    static void Resume(UpdateMethod tweenType);
    static void PauseAll();
    static void ResumeAll();
    static void Remove(UpdateMethod tweenType);  // kills, no completion callbacks
    static void RemoveAll();
    static void MarkForKilling(TweenCase* tweenCase);

    // While a collection is open every started case joins it.
    static std::shared_ptr<TweenCaseCollection> BeginTweenCaseCollection();
    static void EndTweenCaseCollection();
    static const std::shared_ptr<TweenCaseCollection>& activeTweenCaseCollection();
    static bool isActiveTweenCaseCollectionEnabled();

    // Delay <= 0 calls at once and returns null; else a case of that duration whose completion calls back.
    static TweenCasePtr DelayedCall(float delay, SimpleCallback callback, bool unscaledTime = false,
                                    UpdateMethod tweenType = UpdateMethod::EveryFrame);
    static TweenCasePtr DelayedCall(const engine::Object* owner, float delay, SimpleCallback callback,
                                    bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::EveryFrame);
    // Every step calls back with start + (result - start) x eased state; with the result on completion.
    static TweenCasePtr DoFloat(float startValue, float resultValue, float time, SimpleFloatCallback callback,
                                float delay = 0.0f, bool unscaledTime = false,
                                UpdateMethod tweenType = UpdateMethod::EveryFrame);
    static TweenCasePtr DoFloat(const engine::Object* owner, float startValue, float resultValue, float time,
                                SimpleFloatCallback callback, float delay = 0.0f, bool unscaledTime = false,
                                UpdateMethod tweenType = UpdateMethod::EveryFrame);
    static TweenCasePtr DoColor(engine::Color startValue, engine::Color resultValue, float time, ColorCallback callback,
                                bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::EveryFrame);
    static TweenCasePtr DoColor(const engine::Object* owner, engine::Color startValue, engine::Color resultValue,
                                float time, ColorCallback callback, bool unscaledTime = false,
                                UpdateMethod tweenType = UpdateMethod::EveryFrame);
    // Calls back every step, practically without end; the callback completes the case when it is done.
    static TweenCasePtr DoWaitForCondition(ConditionCallback callback, bool unscaledTime = false,
                                           UpdateMethod tweenType = UpdateMethod::EveryFrame);
    static TweenCasePtr DoWaitForCondition(const engine::Object* owner, ConditionCallback callback,
                                           bool unscaledTime = false,
                                           UpdateMethod tweenType = UpdateMethod::EveryFrame);
    // Calls back on the (framesOffset + 1)-th update of its holder.
    static TweenCasePtr NextFrame(SimpleCallback callback, int framesOffset = 0, bool unscaledTime = false,
                                  UpdateMethod updateMethod = UpdateMethod::EveryFrame);
    static TweenCasePtr NextFrame(const engine::Object* owner, SimpleCallback callback, int framesOffset = 0,
                                  bool unscaledTime = false, UpdateMethod updateMethod = UpdateMethod::EveryFrame);

    // Routines on the engine's own object, so they survive scene loads. None before start-up.
    static engine::RoutineHandle InvokeCoroutine(engine::Routine routine);
    static void StopCustomCoroutine(engine::RoutineHandle handle);

    // Stops the engine's routines and drops every case without callbacks.
    static void DestroyObject();
    // Forgets the live engine, every case and the open collection.
    static void UnloadStatic();
};

}  // namespace Corvane
