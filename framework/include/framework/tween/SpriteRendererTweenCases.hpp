#pragma once
// Builders on world sprites: colour, and alpha alone. They take any component with a public `color`
// (the engine has no sprite renderer of its own yet; one that comes will serve as it is).
#include <concepts>

#include "engine/core/Math.hpp"
#include "framework/tween/TweenCaseFunction.hpp"

namespace Corvane {

template <class T>
concept ColoredSprite = requires(T& s) {
    { s.color } -> std::convertible_to<engine::Color>;
    s.color = engine::Color();
};

class SpriteRendererTweenCases {
public:
    template <ColoredSprite TSprite>
    static TweenCasePtr DOColor(TSprite* tweenObject, engine::Color resultValue, float time, float delay = 0.0f,
                                bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::EveryFrame) {
        return tween_detail::Start<PropertyTweenCase<ColorChange<TSprite>>>("DOColor", tweenObject, time, delay,
                                                                            unscaledTime, tweenType, resultValue);
    }
    template <ColoredSprite TSprite>
    static TweenCasePtr DOFade(TSprite* tweenObject, float resultValue, float time, float delay = 0.0f,
                               bool unscaledTime = false, UpdateMethod tweenType = UpdateMethod::EveryFrame) {
        return tween_detail::Start<PropertyTweenCase<Fade<TSprite>>>("DOFade", tweenObject, time, delay,
                                                                     unscaledTime, tweenType, resultValue);
    }

private:
    template <class TSprite>
    struct ColorChange {
        using Target = TSprite;
        using Value = engine::Color;
        static Value Get(const TSprite& s) { return s.color; }
        static void Set(TSprite& s, const Value& v) { s.color = v; }
    };
    template <class TSprite>
    struct Fade {
        using Target = TSprite;
        using Value = float;
        static Value Get(const TSprite& s) { return s.color.a; }
        static void Set(TSprite& s, const Value& v) { s.color.a = v; }
    };
};

}  // namespace Corvane
