#pragma once
// A colour ramp over 0..1: colour keys and alpha keys, each blended linearly between its neighbours and
// held flat outside them. Effects that fade through colours are authored as these.
#include <vector>

#include "engine/core/Color.hpp"

namespace engine {

struct GradientColorKey {
    Color color = Color::white();  // its alpha is not used
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

class Gradient {
public:
    Gradient() = default;
    // Keys are sorted by time.
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    // From one colour to another, alpha included.
    static Gradient Between(Color from, Color to);

    // White without colour keys, opaque without alpha keys.
    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
