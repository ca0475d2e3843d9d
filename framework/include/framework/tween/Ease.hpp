#pragma once
// The table of easing curves: every tween case turns its linear progress into eased progress through one
// of these. Besides the 31 built-in curves it holds named custom curves (editor data, handed over at
// start-up) and a linear "default" curve served when a custom name is unknown.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AnimationCurve.hpp"

namespace Corvane {

class CustomEasingFunction;

class Ease {
public:
    // Names as the data and the save files know them, `QuadOutIn` and `ElastinInOut` included.
    enum class Type {
        Linear = 0,
        QuadIn = 1,
        QuadOut = 2,
        QuadOutIn = 3,  // an in-out curve despite the name
        CubicIn = 4,
        CubicOut = 5,
        CubicInOut = 6,
        QuartIn = 7,
        QuartOut = 8,
        QuartInOut = 9,
        QuintIn = 10,
        QuintOut = 11,
        QuintInOut = 12,
        SineIn = 13,
        SineOut = 14,
        SineInOut = 15,
        CircIn = 16,
        CircOut = 17,
        CircInOut = 18,
        ExpoIn = 19,
        ExpoOut = 20,
        ExpoInOut = 21,
        ElasticIn = 22,
        ElasticOut = 23,
        ElastinInOut = 24,
        BackIn = 25,
        BackOut = 26,
        BackInOut = 27,
        BounceIn = 28,
        BounceOut = 29,
        BounceInOut = 30,
    };
    static constexpr int kTypeCount = 31;

    class IEasingFunction {
    public:
        virtual ~IEasingFunction() = default;
        // Progress in, eased progress out; inputs outside 0..1 are evaluated, not clamped.
        virtual float Interpolate(float p) const = 0;
    };
    using Function = std::shared_ptr<const IEasingFunction>;

    // Takes the custom curves (may be empty); the first curve of a name wins.
    static void Init(std::vector<std::shared_ptr<CustomEasingFunction>> easingFunctions);

    // The built-in curve of that type; a value outside the enumeration logs an error and eases linearly.
    static const Function& GetFunction(Type type);
    static float Interpolate(float p, Type type);

    // The custom curve of that name or name hash, else the "default" curve with a logged error.
    static std::shared_ptr<CustomEasingFunction> GetCustomEasingFunction(std::string_view name);
    static std::shared_ptr<CustomEasingFunction> GetCustomEasingFunction(int32_t hash);

    static float BounceEaseIn(float p);
    static float BounceEaseOut(float p);
    static float BounceEaseInOut(float p);

    // Drops the custom curves (tests; the engine reset calls it).
    static void Reset();
};

// A named curve authored as data. Its progress 0..1 spans the curve up to its last key.
class CustomEasingFunction final : public Ease::IEasingFunction {
public:
    CustomEasingFunction() = default;
    CustomEasingFunction(std::string name, engine::AnimationCurve curve);

    // Measures the curve (the time of its last key).
    void Init();
    float Interpolate(float p) const override;

    const std::string& Name() const { return name_; }
    const engine::AnimationCurve& easingCurve() const { return easingCurve_; }
    float totalEasingTime() const { return totalEasingTime_; }

    void SetName(std::string name) { name_ = std::move(name); }
    void SetCurve(engine::AnimationCurve curve) { easingCurve_ = std::move(curve); }

private:
    std::string name_;
    engine::AnimationCurve easingCurve_;
    float totalEasingTime_ = 0.0f;
};

// Eases over a curve given by the caller (a case's SetCurveEasing).
class AnimationCurveEasingFunction final : public Ease::IEasingFunction {
public:
    explicit AnimationCurveEasingFunction(engine::AnimationCurve curve);
    float Interpolate(float p) const override;
    float totalEasingTime() const { return totalEasingTime_; }

private:
    engine::AnimationCurve easingCurve_;
    float totalEasingTime_ = 0.0f;
};

}  // namespace Corvane
