#pragma once
// Pairs of values for ranges in editor data (damage ranges, spawn counts, pitch ranges) and the random
// draws within them. Each is read from an asset as {"firstValue": a, "secondValue": b}.
#include <cstdint>
#include <string>

#include "engine/core/Math.hpp"

namespace engine {
class AssetReader;
}

namespace Corvane {

struct DuoFloat;

struct DuoInt {
    int firstValue = 0;
    int secondValue = 0;

    constexpr DuoInt() = default;
    constexpr DuoInt(int first, int second) : firstValue(first), secondValue(second) {}
    explicit DuoInt(const DuoFloat& value);  // each value truncated

    static constexpr DuoInt One() { return {1, 1}; }
    static constexpr DuoInt Zero() { return {0, 0}; }

    // Uniform from first to second, both included.
    int Random() const;
    // first + (second - first) x clamped t, rounded half to even, kept within the pair's range.
    int Lerp(float t) const;
    // `value` kept within first..second.
    int Clamp(int value) const;
    std::string ToString() const;
    void Read(const engine::AssetReader& reader);

    friend DuoInt operator*(const DuoInt& a, float b);  // each value truncated
    friend DuoInt operator*(const DuoInt& a, const DuoInt& b) {
        return {a.firstValue * b.firstValue, a.secondValue * b.secondValue};
    }
    friend DuoInt operator/(const DuoInt& a, int b) { return {a.firstValue / b, a.secondValue / b}; }
    friend bool operator==(const DuoInt&, const DuoInt&) = default;
};

struct DuoFloat {
    float firstValue = 0;
    float secondValue = 0;

    constexpr DuoFloat() = default;
    constexpr DuoFloat(float first, float second) : firstValue(first), secondValue(second) {}
    constexpr DuoFloat(const DuoInt& value) : firstValue(float(value.firstValue)), secondValue(float(value.secondValue)) {}
    explicit constexpr DuoFloat(engine::Vector2 value) : firstValue(value.x), secondValue(value.y) {}

    static constexpr DuoFloat One() { return {1, 1}; }
    static constexpr DuoFloat Zero() { return {0, 0}; }
    static constexpr DuoFloat ZeroOne() { return {0, 1}; }
    static constexpr DuoFloat OneZero() { return {1, 0}; }
    static constexpr DuoFloat MinusOneOne() { return {-1, 1}; }

    // Uniform from first to second, both ends possible.
    float Random() const;
    // first + (second - first) x t, t clamped to 0..1.
    float Lerp(float t) const;
    // `value` kept within first..second.
    float Clamp(float value) const;
    // `value` moved linearly from this range onto `target` (not clamped); a range of zero length gives
    // target's first value.
    float Remap(float value, const DuoFloat& target) const;
    engine::Vector2 ToVector2() const { return {firstValue, secondValue}; }
    std::string ToString() const;
    void Read(const engine::AssetReader& reader);

    friend DuoFloat operator-(const DuoFloat& a) { return {-a.firstValue, -a.secondValue}; }
    friend DuoFloat operator+(const DuoFloat& a, const DuoFloat& b) {
        return {a.firstValue + b.firstValue, a.secondValue + b.secondValue};
    }
    friend DuoFloat operator-(const DuoFloat& a, const DuoFloat& b) {
        return {a.firstValue - b.firstValue, a.secondValue - b.secondValue};
    }
    friend DuoFloat operator*(const DuoFloat& a, const DuoFloat& b) {
        return {a.firstValue * b.firstValue, a.secondValue * b.secondValue};
    }
    friend DuoFloat operator/(const DuoFloat& a, const DuoFloat& b) {
        return {a.firstValue / b.firstValue, a.secondValue / b.secondValue};
    }
    friend DuoFloat operator+(const DuoFloat& a, float b) { return {a.firstValue + b, a.secondValue + b}; }
    friend DuoFloat operator-(const DuoFloat& a, float b) { return {a.firstValue - b, a.secondValue - b}; }
    friend DuoFloat operator*(const DuoFloat& a, float b) { return {a.firstValue * b, a.secondValue * b}; }
    friend DuoFloat operator/(const DuoFloat& a, float b) { return {a.firstValue / b, a.secondValue / b}; }
    friend bool operator==(const DuoFloat&, const DuoFloat&) = default;
};

struct DuoDouble {
    double firstValue = 0;
    double secondValue = 0;

    constexpr DuoDouble() = default;
    constexpr DuoDouble(double first, double second) : firstValue(first), secondValue(second) {}
    void Read(const engine::AssetReader& reader);
    friend bool operator==(const DuoDouble&, const DuoDouble&) = default;
};

struct DuoVector3 {
    engine::Vector3 firstValue{0.0f};
    engine::Vector3 secondValue{0.0f};

    DuoVector3() = default;
    DuoVector3(engine::Vector3 first, engine::Vector3 second) : firstValue(first), secondValue(second) {}

    // Each component drawn on its own, x then y then z, uniformly between the two values' components.
    engine::Vector3 Random() const;
    void Read(const engine::AssetReader& reader);
    friend bool operator==(const DuoVector3&, const DuoVector3&) = default;
};

struct DuoColor {
    engine::Color32 firstValue;
    engine::Color32 secondValue;

    constexpr DuoColor() = default;
    constexpr DuoColor(engine::Color32 first, engine::Color32 second) : firstValue(first), secondValue(second) {}

    // One t from 0 to 1 for all channels; each channel first + (second - first) x t, truncated.
    engine::Color32 RandomBetween() const;
    void Read(const engine::AssetReader& reader);
    friend bool operator==(const DuoColor&, const DuoColor&) = default;
};

class DuoTypesExtensions {
public:
    // Uniform from first to second, second excluded (unlike DuoInt::Random).
    static int Range(const DuoInt& value);
    // Uniform from first to second.
    static float Range(const DuoFloat& value);
};

}  // namespace Corvane
