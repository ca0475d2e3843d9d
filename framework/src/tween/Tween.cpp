/*
 * Runs the tween engine: cases sit in one holder per update method, and each holder is advanced
 * from the matching engine callback. The builders here make timers, value tweens and condition
 * waits, and Configure sets their timing and starts them. The static functions share one state,
 * reached through S(), so Init must come first; until then AddTween logs an error and drops the
 * case. UnloadStatic takes that state back to uninitialised, after which Init can run again.
 */
#include "framework/tween/Tween.hpp"

#include "framework/tween/TweenCaseFunction.hpp"

#include <limits>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "engine/core/Time.hpp"

namespace Corvane {
namespace {

constexpr float kEndless = std::numeric_limits<float>::max();

struct TweenState {
    engine::Ref<Tween> instance;
    std::array<std::unique_ptr<TweensHolder>, kUpdateMethodCount> holders;
    bool initialized = false;
    std::shared_ptr<TweenCaseCollection> collection;
    // Separate from collection, because ending a collection lowers this flag and leaves the
    // collection itself in place.
    bool collecting = false;
};

// Built on first use, so callers do not depend on the order in which static objects are
// initialised.
TweenState& S() {
    static TweenState s;
    return s;
}

void HookReset() {
    // The initialiser of a static local runs once, so repeated Init calls still add a single hook.
    static const bool hooked = [] {
        engine::Loop::AddResetHook([] {
            // UnloadStatic empties the holders but keeps them; the loop after it frees them too,
            // so the next Init builds new ones.
            Tween::UnloadStatic();
            for (auto& h : S().holders) h.reset();
        });
        return true;
    }();
    (void)hooked;
}

// The cases the engine starts itself. Bound to an owner they end silently once it is gone; unbound they
// always validate.
class SystemCase : public TweenCase {
public:
    explicit SystemCase(const engine::Object* owner) { SetParentObject(owner); }
    bool Validate() override { return ParentAlive(); }
};

// Does nothing at a step. DelayedCall uses it as a plain timer whose completion callback does the
// work, and MissingObject returns it without starting it.
class DefaultCase final : public SystemCase {
public:
    using SystemCase::SystemCase;
    void Invoke(float) override {}
    void DefaultComplete() override {}
};

class NextFrameCase final : public SystemCase {
public:
    NextFrameCase(const engine::Object* owner, SimpleCallback callback, int framesOffset)
        : SystemCase(owner), callback_(std::move(callback)), framesOffset_(framesOffset + 1) {}
    void Invoke(float) override {
        if (--framesOffset_ <= 0) Complete();
    }
    void DefaultComplete() override {
        if (callback_) callback_();
    }

private:
    SimpleCallback callback_;
    int framesOffset_;
};

class FloatCase final : public SystemCase {
public:
    FloatCase(const engine::Object* owner, float startValue, float resultValue, SimpleFloatCallback callback)
        : SystemCase(owner), startValue_(startValue), resultValue_(resultValue), callback_(std::move(callback)) {}
    void Invoke(float) override {
        // The value is not clamped: from 0 to 10, an easing that reaches 1.1 reports 11.
        if (callback_) callback_(startValue_ + (resultValue_ - startValue_) * Interpolate(State()));
    }
    void DefaultComplete() override {
        // Reports the exact end value, free of easing and rounding.
        if (callback_) callback_(resultValue_);
    }

private:
    float startValue_, resultValue_;
    SimpleFloatCallback callback_;
};

class ColorCase final : public SystemCase {
public:
    ColorCase(const engine::Object* owner, engine::Color startValue, engine::Color resultValue, ColorCallback callback)
        : SystemCase(owner), startValue_(startValue), resultValue_(resultValue), callback_(std::move(callback)) {}
    void Invoke(float) override {
        if (callback_) callback_(engine::Color::LerpUnclamped(startValue_, resultValue_, Interpolate(State())));
    }
    void DefaultComplete() override {
        if (callback_) callback_(resultValue_);
    }

private:
    engine::Color startValue_, resultValue_;
    ColorCallback callback_;
};

// Hands itself to the callback at each step. Its duration is endless, so the callback has to
// complete or kill it when the condition holds.
class ConditionCase final : public SystemCase {
public:
    ConditionCase(const engine::Object* owner, ConditionCallback callback)
        : SystemCase(owner), callback_(std::move(callback)) {}
    void Invoke(float) override {
        if (callback_) callback_(*this);
    }
    void DefaultComplete() override {}

private:
    ConditionCallback callback_;
};

TweenCasePtr Configure(const TweenCasePtr& c, float duration, float delay, bool unscaledTime, UpdateMethod method) {
    c->SetDelay(delay);
    c->SetDuration(duration);
    c->SetUnscaledMode(unscaledTime);
    c->SetUpdateMethod(method);
    // Starting comes last, so the case enters the engine with its timing and update method already
    // set; AddTween picks the holder by that method.
    return c->StartTween();
}

}  // namespace

TweenCasePtr tween_detail::MissingObject(const char* builder) {
    engine::Log::Error(std::string("[Tween]: ") + builder +
                       " was given no object to animate; the tween case is not started.");
    // An unstarted case is returned instead of null, so a caller can still chain calls on the
    // result. Callbacks attached to it are not run by the engine, because no holder has it.
    return std::make_shared<DefaultCase>(nullptr);
}

// ---------------------------------------------------------------- engine callbacks

void Tween::FixedUpdate() {
    // Only the component that ran Init last drives the holders; a second one in the scene would
    // otherwise advance them twice per step.
    if (S().instance != this) return;
    if (TweensHolder* h = S().holders[TWEEN_FIXED_UPDATE].get())
        h->Update(engine::Time::fixedDeltaTime(), engine::Time::fixedUnscaledDeltaTime());
}

void Tween::Update() {
    if (S().instance != this) return;
    if (TweensHolder* h = S().holders[TWEEN_UPDATE].get())
        h->Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

void Tween::LateUpdate() {
    if (S().instance != this) return;
    if (TweensHolder* h = S().holders[TWEEN_LATE_UPDATE].get())
        h->Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

// ---------------------------------------------------------------- set-up

void Tween::Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount, bool) {
    HookReset();
    TweenState& s = S();
    // The newest component takes over; callbacks of an earlier one return early from now on.
    s.instance = engine::Ref<Tween>(this);
    engine::DontDestroyOnLoad(gameObject());
    // Matched to the holders by index, so this order has to follow the numbers of UpdateMethod.
    const int counts[kUpdateMethodCount] = {tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount};
    for (int i = 0; i < kUpdateMethodCount; ++i) {
        // An existing holder is cleared and kept, so pointers handed out by Tweens() stay valid
        // across a second Init.
        if (s.holders[i])
            s.holders[i]->Clear(counts[i] > 0 ? counts[i] : 0);
        else
            s.holders[i] = std::make_unique<TweensHolder>(UpdateMethod(i), counts[i]);
    }
    // Set after the loop, because AddTween uses a holder without a null check once this is true.
    s.initialized = true;
}

// Can be null, so the callers in this class test it.
Tween* Tween::instance() { return S().instance.get(); }

// All entries are null before Init. The pointers do not own the holders and end with them when the
// reset hook runs.
std::array<TweensHolder*, kUpdateMethodCount> Tween::Tweens() {
    std::array<TweensHolder*, kUpdateMethodCount> out{};
    if (!S().initialized) return out;
    for (int i = 0; i < kUpdateMethodCount; ++i) out[i] = S().holders[i].get();
    return out;
}

// ---------------------------------------------------------------- holders

void Tween::AddTween(const TweenCasePtr& tweenCase) {
    if (!tweenCase) return;
    TweenState& s = S();
    if (!s.initialized) {
        engine::Log::Error("[Tween]: The tween engine isn't initialized; the tween case is not started.");
        return;
    }
    const int index = tweenCase->UpdateMethodIndex();
    if (index < 0 || index >= kUpdateMethodCount) {
        engine::Log::Error("[Tween]: Unknown update method " + std::to_string(index) +
                           "; the tween case is not started.");
        return;
    }
    TweensHolder& holder = *s.holders[index];
    // Read before the holder takes the case, since being added can change the id. A case that was
    // already held goes to the holder again but is not collected a second time.
    const bool held = tweenCase->ActiveID() >= 0;
    holder.AddTween(tweenCase);
    if (held) return;
    if (s.collecting && s.collection) s.collection->AddTween(tweenCase);
}

namespace {
template <class Fn>
void ForHolders(Fn&& fn) {
    if (!S().initialized) return;
    for (auto& h : S().holders)
        if (h) fn(*h);
}
// Gives null before Init or for a value outside the enum, which turns Pause, Resume and Remove
// into no-ops.
TweensHolder* HolderOf(UpdateMethod method) {
    int index = int(method);
    if (!S().initialized || index < 0 || index >= kUpdateMethodCount) return nullptr;
    return S().holders[index].get();
}
}  // namespace

void Tween::Pause(UpdateMethod tweenType) {
    if (TweensHolder* h = HolderOf(tweenType)) h->PauseAll();
}
void Tween::Resume(UpdateMethod tweenType) {
    if (TweensHolder* h = HolderOf(tweenType)) h->ResumeAll();
}
void Tween::PauseAll() {
    ForHolders([](TweensHolder& h) { h.PauseAll(); });
}
void Tween::ResumeAll() {
    ForHolders([](TweensHolder& h) { h.ResumeAll(); });
}
void Tween::Remove(UpdateMethod tweenType) {
    if (TweensHolder* h = HolderOf(tweenType)) h->KillAll();
}
void Tween::RemoveAll() {
    ForHolders([](TweensHolder& h) { h.KillAll(); });
}
void Tween::MarkForKilling(TweenCase* tweenCase) {
    if (tweenCase) tweenCase->Kill();
}

// ---------------------------------------------------------------- collections

std::shared_ptr<TweenCaseCollection> Tween::BeginTweenCaseCollection() {
    // Collections do not nest: a new one replaces the current one, which then gets no more cases
    // but lives on with whoever holds its pointer.
    S().collection = std::make_shared<TweenCaseCollection>();
    S().collecting = true;
    return S().collection;
}

// The collection stays reachable through activeTweenCaseCollection until the next begin or unload.
void Tween::EndTweenCaseCollection() { S().collecting = false; }

// Returns a reference to the stored pointer, which changes with the next begin; copy it to keep
// this collection. It is null before the first begin.
const std::shared_ptr<TweenCaseCollection>& Tween::activeTweenCaseCollection() { return S().collection; }
bool Tween::isActiveTweenCaseCollectionEnabled() { return S().collecting; }

// ---------------------------------------------------------------- system cases

TweenCasePtr Tween::DelayedCall(float delay, SimpleCallback callback, bool unscaledTime, UpdateMethod tweenType) {
    return DelayedCall(nullptr, delay, std::move(callback), unscaledTime, tweenType);
}

TweenCasePtr Tween::DelayedCall(const engine::Object* owner, float delay, SimpleCallback callback, bool unscaledTime,
                                UpdateMethod tweenType) {
    // Without a delay the callback runs inside this call, whatever the owner's state, and the
    // result is null, so callers must test it before chaining.
    if (delay <= 0.0f) {
        if (callback) callback();
        return nullptr;
    }
    auto c = std::make_shared<DefaultCase>(owner);
    if (callback) c->OnComplete(std::move(callback));
    // The wait is passed as the duration, not as the start delay, so the callback fires when the
    // case completes.
    return Configure(c, delay, 0.0f, unscaledTime, tweenType);
}

TweenCasePtr Tween::DoFloat(float startValue, float resultValue, float time, SimpleFloatCallback callback, float delay,
                            bool unscaledTime, UpdateMethod tweenType) {
    return DoFloat(nullptr, startValue, resultValue, time, std::move(callback), delay, unscaledTime, tweenType);
}

TweenCasePtr Tween::DoFloat(const engine::Object* owner, float startValue, float resultValue, float time,
                            SimpleFloatCallback callback, float delay, bool unscaledTime, UpdateMethod tweenType) {
    auto c = std::make_shared<FloatCase>(owner, startValue, resultValue, std::move(callback));
    return Configure(c, time, delay, unscaledTime, tweenType);
}

TweenCasePtr Tween::DoColor(engine::Color startValue, engine::Color resultValue, float time, ColorCallback callback,
                            bool unscaledTime, UpdateMethod tweenType) {
    return DoColor(nullptr, startValue, resultValue, time, std::move(callback), unscaledTime, tweenType);
}

TweenCasePtr Tween::DoColor(const engine::Object* owner, engine::Color startValue, engine::Color resultValue,
                            float time, ColorCallback callback, bool unscaledTime, UpdateMethod tweenType) {
    auto c = std::make_shared<ColorCase>(owner, startValue, resultValue, std::move(callback));
    return Configure(c, time, 0.0f, unscaledTime, tweenType);
}

TweenCasePtr Tween::DoWaitForCondition(ConditionCallback callback, bool unscaledTime, UpdateMethod tweenType) {
    return DoWaitForCondition(nullptr, std::move(callback), unscaledTime, tweenType);
}

TweenCasePtr Tween::DoWaitForCondition(const engine::Object* owner, ConditionCallback callback, bool unscaledTime,
                                       UpdateMethod tweenType) {
    auto c = std::make_shared<ConditionCase>(owner, std::move(callback));
    // Endless, because the callback decides when the wait is over.
    return Configure(c, kEndless, 0.0f, unscaledTime, tweenType);
}

TweenCasePtr Tween::NextFrame(SimpleCallback callback, int framesOffset, bool unscaledTime, UpdateMethod updateMethod) {
    return NextFrame(nullptr, std::move(callback), framesOffset, unscaledTime, updateMethod);
}

TweenCasePtr Tween::NextFrame(const engine::Object* owner, SimpleCallback callback, int framesOffset,
                              bool unscaledTime, UpdateMethod updateMethod) {
    auto c = std::make_shared<NextFrameCase>(owner, std::move(callback), framesOffset);
    // The frame counter ends the case, so the duration must not run out before it.
    return Configure(c, kEndless, 0.0f, unscaledTime, updateMethod);
}

// ---------------------------------------------------------------- routines and teardown

engine::RoutineHandle Tween::InvokeCoroutine(engine::Routine routine) {
    Tween* tween = instance();
    // Without an instance the routine is dropped unrun and the caller gets an empty handle.
    if (!tween) return {};
    return tween->StartCoroutine(std::move(routine));
}

void Tween::StopCustomCoroutine(engine::RoutineHandle handle) {
    if (Tween* tween = instance()) tween->StopCoroutine(handle);
}

// Stops the routines and empties the holders but leaves the engine initialised, so new cases can
// still be added; UnloadStatic is the one that shuts it.
void Tween::DestroyObject() {
    if (Tween* tween = instance()) tween->StopAllCoroutines();
    for (auto& h : S().holders)
        if (h) h->Clear();
}

void Tween::UnloadStatic() {
    TweenState& s = S();
    s.instance.reset();
    for (auto& h : s.holders)
        if (h) h->Clear();
    // From here on AddTween refuses cases until Init runs again, although the emptied holders
    // still exist.
    s.initialized = false;
    s.collection.reset();
    s.collecting = false;
}

}  // namespace Corvane
