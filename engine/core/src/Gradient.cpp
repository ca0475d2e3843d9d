/*
 * Evaluates a gradient made of separate colour and alpha tracks. The constructor sorts both by
 * time, which Around needs to find the neighbouring keys. Evaluate blends each track alone, so
 * their keys needn't share times or counts.
 */
#include "engine/core/Gradient.hpp"

#include <algorithm>

namespace engine {
namespace {

// The two keys around `time` and how far between them it lies.
template <class Key>
void Around(const std::vector<Key>& keys, float time, const Key*& a, const Key*& b, float& t) {
    // Needs a non-empty list, which Evaluate checks first. Times outside the keys hold the first
    // or last value.
    a = &keys.front();
    b = &keys.front();
    t = 0.0f;
    if (time <= keys.front().time) return;
    if (time >= keys.back().time) {
        a = b = &keys.back();
        return;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        // Stops at the first key not before `time`. With keys at 0, 0.5 and 1, a time of 0.75
        // picks the last two and gives t = 0.5.
        if (time > keys[i].time) continue;
        a = &keys[i - 1];
        b = &keys[i];
        const float span = b->time - a->time;
        t = span > 0.0f ? (time - a->time) / span : 1.0f;
        return;
    }
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
    : colorKeys_(std::move(colorKeys)), alphaKeys_(std::move(alphaKeys)) {
    // Keys with equal times keep the order they were given in.
    std::stable_sort(colorKeys_.begin(), colorKeys_.end(), [](auto& x, auto& y) { return x.time < y.time; });
    std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(), [](auto& x, auto& y) { return x.time < y.time; });
}

Gradient Gradient::Between(Color from, Color to) {
    return Gradient({{from, 0.0f}, {to, 1.0f}}, {{from.a, 0.0f}, {to.a, 1.0f}});
}

Color Gradient::Evaluate(float time) const {
    Color out = Color::white();
    if (!colorKeys_.empty()) {
        const GradientColorKey *a, *b;
        float t;
        Around(colorKeys_, time, a, b, t);
        out = Color::Lerp(a->color, b->color, t);
    }
    // Alpha stored in the colour keys is dropped; without alpha keys the result is opaque.
    out.a = 1.0f;
    if (!alphaKeys_.empty()) {
        const GradientAlphaKey *a, *b;
        float t;
        Around(alphaKeys_, time, a, b, t);
        out.a = a->alpha + (b->alpha - a->alpha) * t;
    }
    return out;
}

}  // namespace engine
