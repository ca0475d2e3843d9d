/*
 * Turns tween progress p into eased progress, through built-in formulas or through animation
 * curves. GetFunction hands out shared objects from a table built once, each of which calls
 * Evaluate with its own type. Custom curves live in one shared state: Init fills it and indexes
 * the curves by name hash, the GetCustomEasingFunction overloads search it, and Reset empties it.
 * An unknown type falls back to linear and an unknown custom name to a straight default curve,
 * both with an error in the log, so callers still get a usable function.
 */
#include "framework/tween/Ease.hpp"

#include <array>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.hpp"
#include "engine/core/Loop.hpp"
#include "framework/core/NameHash.hpp"

namespace Corvane {
namespace {

// Single precision throughout, with the constants the curves were tuned with.
constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kElastic = 20.420353f;  // 13 half turns

// Dips below zero before it rises: at 0.5 it gives 0.125 - 0.5 = -0.375.
float BackShape(float f) { return f * f * f - f * std::sin(f * kPi); }

// The formulas expect p from 0 to 1 and nothing here clamps it: above 1, CircIn would take the
// root of a negative number. The Back and Elastic curves leave the 0 to 1 range on the way, so
// values built from them can overshoot.
float Evaluate(Ease::Type type, float p) {
    using T = Ease::Type;
    switch (type) {
        case T::Linear: return p;
        case T::QuadIn: return p * p;
        case T::QuadOut: return -(p * (p - 2.0f));
        case T::QuadOutIn: return p < 0.5f ? 2.0f * p * p : -2.0f * p * p + 4.0f * p - 1.0f;
        case T::CubicIn: return p * p * p;
        case T::CubicOut: {
            float f = p - 1.0f;
            return f * f * f + 1.0f;
        }
        case T::CubicInOut: {
            if (p < 0.5f) return 4.0f * p * p * p;
            // f runs from -1 to 0 here, so the cube joins the first half at 0.5 and ends on 1.
            float f = 2.0f * p - 2.0f;
            return 0.5f * f * f * f + 1.0f;
        }
        case T::QuartIn: return p * p * p * p;
        case T::QuartOut: {
            float f = p - 1.0f;
            return f * f * f * (1.0f - p) + 1.0f;
        }
        case T::QuartInOut: {
            if (p < 0.5f) return 8.0f * p * p * p * p;
            float f = p - 1.0f;
            return -8.0f * f * f * f * f + 1.0f;
        }
        case T::QuintIn: return p * p * p * p * p;
        case T::QuintOut: {
            float f = p - 1.0f;
            return f * f * f * f * f + 1.0f;
        }
        case T::QuintInOut: {
            if (p < 0.5f) return 16.0f * p * p * p * p * p;
            float f = 2.0f * p - 2.0f;
            return 0.5f * f * f * f * f * f + 1.0f;
        }
        case T::SineIn: return std::sin((p - 1.0f) * kHalfPi) + 1.0f;
        case T::SineOut: return std::sin(p * kHalfPi);
        case T::SineInOut: return 0.5f * (1.0f - std::cos(p * kPi));
        case T::CircIn: return 1.0f - std::sqrt(1.0f - p * p);
        case T::CircOut: return std::sqrt((2.0f - p) * p);
        case T::CircInOut:
            if (p < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * (p * p)));
            return 0.5f * (std::sqrt(-(2.0f * p - 3.0f) * (2.0f * p - 1.0f)) + 1.0f);
        // 2^-10 is about 0.001, not 0, so p itself is returned at the start to begin exactly on 0.
        case T::ExpoIn: return p == 0.0f ? p : std::exp2(10.0f * (p - 1.0f));
        case T::ExpoOut: return p == 1.0f ? p : 1.0f - std::exp2(-10.0f * p);
        case T::ExpoInOut:
            if (p == 0.0f || p == 1.0f) return p;
            if (p < 0.5f) return 0.5f * std::exp2(20.0f * p - 10.0f);
            return -0.5f * std::exp2(-20.0f * p + 10.0f) + 1.0f;
        case T::ElasticIn: return std::sin(kElastic * p) * std::exp2(10.0f * (p - 1.0f));
        case T::ElasticOut: return std::sin(-kElastic * (p + 1.0f)) * std::exp2(-10.0f * p) + 1.0f;
        case T::ElastinInOut:
            if (p < 0.5f) return 0.5f * std::sin(kElastic * (2.0f * p)) * std::exp2(10.0f * (2.0f * p - 1.0f));
            return 0.5f * (std::sin(-kElastic * ((2.0f * p - 1.0f) + 1.0f)) * std::exp2(-10.0f * (2.0f * p - 1.0f)) +
                           2.0f);
        case T::BackIn: return BackShape(p);
        // Mirrors BackIn through the middle: at 0.5 it gives 1 + 0.375 = 1.375, above the end
        // value.
        case T::BackOut: return 1.0f - BackShape(1.0f - p);
        case T::BackInOut:
            if (p < 0.5f) return 0.5f * BackShape(2.0f * p);
            return 0.5f * (1.0f - BackShape(1.0f - (2.0f * p - 1.0f))) + 0.5f;
        case T::BounceIn: return Ease::BounceEaseIn(p);
        case T::BounceOut: return Ease::BounceEaseOut(p);
        case T::BounceInOut: return Ease::BounceEaseInOut(p);
    }
    // A type without a case of its own acts as linear.
    return p;
}

class BuiltInFunction final : public Ease::IEasingFunction {
public:
    explicit BuiltInFunction(Ease::Type type) : type_(type) {}
    float Interpolate(float p) const override { return Evaluate(type_, p); }

private:
    Ease::Type type_;
};

// Built on first use and left alone by Reset, so references from GetFunction stay valid.
const std::array<Ease::Function, Ease::kTypeCount>& Table() {
    static const auto table = [] {
        std::array<Ease::Function, Ease::kTypeCount> t;
        for (int i = 0; i < Ease::kTypeCount; ++i) t[i] = std::make_shared<BuiltInFunction>(Ease::Type(i));
        return t;
    }();
    return table;
}

struct CustomState {
    std::vector<std::shared_ptr<CustomEasingFunction>> functions;
    std::unordered_map<int32_t, size_t> link;  // name hash -> index in `functions`
    std::shared_ptr<CustomEasingFunction> defaultFunction;
};

CustomState& S() {
    static CustomState s;
    return s;
}

// Made on demand, since Reset clears it and a lookup may come before Init.
const std::shared_ptr<CustomEasingFunction>& DefaultFunction() {
    CustomState& s = S();
    if (!s.defaultFunction)
        s.defaultFunction =
            std::make_shared<CustomEasingFunction>("default", engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    return s.defaultFunction;
}

// The time of the last key is taken as the length; a curve without keys has length 0 and is then
// evaluated at 0 for any p.
float CurveLength(const engine::AnimationCurve& curve) {
    return curve.keys().empty() ? 0.0f : curve.keys().back().time;
}

}  // namespace

void Ease::Init(std::vector<std::shared_ptr<CustomEasingFunction>> easingFunctions) {
    // The static makes the reset hook register once, however often Init is called.
    static const bool hooked = [] {
        engine::Loop::AddResetHook([] { Ease::Reset(); });
        return true;
    }();
    (void)hooked;
    CustomState& s = S();
    s.link.clear();
    s.functions = std::move(easingFunctions);
    for (size_t i = 0; i < s.functions.size(); ++i) {
        // Null entries stay in the list to keep the indices in step but get no link, so lookups
        // can't return them.
        if (!s.functions[i]) continue;
        s.functions[i]->Init();
        s.link.emplace(NameHash(s.functions[i]->Name()), i);  // emplace keeps the first of a name
    }
    s.defaultFunction.reset();
    DefaultFunction();
}

const Ease::Function& Ease::GetFunction(Type type) {
    int index = int(type);
    // The index is checked before the table is read, as a cast integer can hold other values than
    // the named ones.
    if (index < 0 || index >= kTypeCount) {
        engine::Log::Error("[Tween]: Unknown easing type " + std::to_string(index) + "; linear is used.");
        index = int(Type::Linear);
    }
    return Table()[index];
}

float Ease::Interpolate(float p, Type type) { return GetFunction(type)->Interpolate(p); }

std::shared_ptr<CustomEasingFunction> Ease::GetCustomEasingFunction(std::string_view name) {
    CustomState& s = S();
    auto it = s.link.find(NameHash(name));
    if (it != s.link.end()) return s.functions[it->second];
    engine::Log::Error("[Tween]: Custom easing " + std::string(name) + " is missing!");
    return DefaultFunction();
}

std::shared_ptr<CustomEasingFunction> Ease::GetCustomEasingFunction(int32_t hash) {
    CustomState& s = S();
    auto it = s.link.find(hash);
    if (it != s.link.end()) return s.functions[it->second];
    engine::Log::Error("[Tween]: Custom easing is missing!");
    return DefaultFunction();
}

float Ease::BounceEaseIn(float p) { return 1.0f - BounceEaseOut(1.0f - p); }

// Four parabolas make one fall and three rebounds. Each piece meets the next at 1: at 4/11 the
// first gives 121 * (16 / 121) / 16 = 1, and the last one ends on 1.
float Ease::BounceEaseOut(float p) {
    if (p < 4.0f / 11.0f) return (121.0f * p * p) / 16.0f;
    if (p < 8.0f / 11.0f) return (363.0f / 40.0f * p * p) - (99.0f / 10.0f * p) + 17.0f / 5.0f;
    if (p < 0.9f) return (4356.0f / 361.0f * p * p) - (35442.0f / 1805.0f * p) + 16061.0f / 1805.0f;
    return (54.0f / 5.0f * p * p) - (513.0f / 25.0f * p) + 268.0f / 25.0f;
}

float Ease::BounceEaseInOut(float p) {
    if (p < 0.5f) return 0.5f * BounceEaseIn(p * 2.0f);
    return 0.5f * BounceEaseOut(p * 2.0f - 1.0f) + 0.5f;
}

void Ease::Reset() { S() = CustomState{}; }

CustomEasingFunction::CustomEasingFunction(std::string name, engine::AnimationCurve curve)
    : name_(std::move(name)), easingCurve_(std::move(curve)) {
    Init();
}

void CustomEasingFunction::Init() { totalEasingTime_ = CurveLength(easingCurve_); }

// Stretches p over the curve's own length: if its last key is at 2, p = 0.5 reads the curve at 1.
float CustomEasingFunction::Interpolate(float p) const { return easingCurve_.Evaluate(p * totalEasingTime_); }

// totalEasingTime_ is computed from easingCurve_, so easingCurve_ has to be declared first in the
// class.
AnimationCurveEasingFunction::AnimationCurveEasingFunction(engine::AnimationCurve curve)
    : easingCurve_(std::move(curve)), totalEasingTime_(CurveLength(easingCurve_)) {}

float AnimationCurveEasingFunction::Interpolate(float p) const { return easingCurve_.Evaluate(p * totalEasingTime_); }

}  // namespace Corvane
