/*
 * Implements pairs of values that serve as ranges, with random picks, interpolation, clamping,
 * remapping, text output and asset reading. Reading uses the same two keys for each pair type;
 * colors take a detour through the engine's float color. Clamp accepts the two values in either
 * order.
 */
#include "framework/core/DuoTypes.hpp"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/assets/AssetReader.hpp"
#include "engine/core/Random.hpp"

namespace Corvane {
namespace {

template <class T>
std::string Number(T value) {
    // to_chars ignores the locale, so the decimal separator is a dot whatever the system language.
    // It writes no terminating zero, so the string is built from the end pointer.
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

template <class T>
std::string PairText(T first, T second) {
    return "(" + Number(first) + ", " + Number(second) + ")";
}

template <class Pair>
void ReadPair(const engine::AssetReader& reader, Pair& pair) {
    reader.Field("firstValue", pair.firstValue);
    reader.Field("secondValue", pair.secondValue);
}

void ReadColor32(const engine::AssetReader& reader, const char* key, engine::Color32& out) {
    engine::Color color = out.ToColor();
    // Written back just when the field was read, so a missing key leaves the existing color
    // untouched.
    if (reader.Field(key, color)) out = engine::Color32::FromColor(color);
}

}  // namespace

// The casts drop the fraction toward zero: (1.9, -1.9) becomes (1, -1).
DuoInt::DuoInt(const DuoFloat& value) : firstValue(int(value.firstValue)), secondValue(int(value.secondValue)) {}

// Both values can come up: (1, 3) asks the engine for the range 1 to 4 and yields 1, 2 or 3.
int DuoInt::Random() const {
    // The engine's integer range excludes its end; one past the largest int does not exist, so there
    // the end stays excluded.
    int end = secondValue < std::numeric_limits<int>::max() ? secondValue + 1 : secondValue;
    return engine::Random::Range(firstValue, end);
}

// (10, 20) at 0.26 gives 12.6, rounded to 13. A float cannot hold each large int exactly, so the
// final Clamp keeps the rounded result within the pair.
int DuoInt::Lerp(float t) const {
    float value = float(firstValue) + float(secondValue - firstValue) * engine::math::Clamp01(t);
    return Clamp(engine::math::RoundToInt(value));
}

// std::clamp requires its lower bound first, so the values are sorted: (5, 1) turns 7 into 5.
int DuoInt::Clamp(int value) const {
    return std::clamp(value, std::min(firstValue, secondValue), std::max(firstValue, secondValue));
}

std::string DuoInt::ToString() const { return PairText(firstValue, secondValue); }
void DuoInt::Read(const engine::AssetReader& reader) { ReadPair(reader, *this); }

// Each product is truncated, so (3, 5) times 0.5 gives (1, 2).
DuoInt operator*(const DuoInt& a, float b) { return {int(float(a.firstValue) * b), int(float(a.secondValue) * b)}; }

float DuoFloat::Random() const { return engine::Random::Range(firstValue, secondValue); }

float DuoFloat::Lerp(float t) const { return firstValue + (secondValue - firstValue) * engine::math::Clamp01(t); }

float DuoFloat::Clamp(float value) const {
    return std::clamp(value, std::min(firstValue, secondValue), std::max(firstValue, secondValue));
}

// The mapping continues past the ends: from (0, 10) to (100, 200), 5 gives 150 and 20 gives 300.
// An empty source range returns the target's first value, which avoids dividing by zero.
float DuoFloat::Remap(float value, const DuoFloat& target) const {
    float span = secondValue - firstValue;
    if (span == 0.0f) return target.firstValue;
    return target.firstValue + (value - firstValue) / span * (target.secondValue - target.firstValue);
}

std::string DuoFloat::ToString() const { return PairText(firstValue, secondValue); }
void DuoFloat::Read(const engine::AssetReader& reader) { ReadPair(reader, *this); }

void DuoDouble::Read(const engine::AssetReader& reader) { ReadPair(reader, *this); }

// Each axis gets its own draw, so the result can lie anywhere in the box between the two corners.
engine::Vector3 DuoVector3::Random() const {
    float x = engine::Random::Range(firstValue.x, secondValue.x);
    float y = engine::Random::Range(firstValue.y, secondValue.y);
    float z = engine::Random::Range(firstValue.z, secondValue.z);
    return {x, y, z};
}

void DuoVector3::Read(const engine::AssetReader& reader) { ReadPair(reader, *this); }

// One t serves all four channels, so the result lies on the straight blend between the colors.
// Float arithmetic allows a falling channel: 200 to 100 at 0.5 gives 150.
engine::Color32 DuoColor::RandomBetween() const {
    float t = engine::Random::value();
    auto channel = [t](uint8_t a, uint8_t b) { return uint8_t(float(a) + (float(b) - float(a)) * t); };
    return {channel(firstValue.r, secondValue.r), channel(firstValue.g, secondValue.g),
            channel(firstValue.b, secondValue.b), channel(firstValue.a, secondValue.a)};
}

void DuoColor::Read(const engine::AssetReader& reader) {
    ReadColor32(reader, "firstValue", firstValue);
    ReadColor32(reader, "secondValue", secondValue);
}

// Unlike DuoInt::Random, this leaves the second value out: (1, 3) yields 1 or 2.
int DuoTypesExtensions::Range(const DuoInt& value) { return engine::Random::Range(value.firstValue, value.secondValue); }
float DuoTypesExtensions::Range(const DuoFloat& value) {
    return engine::Random::Range(value.firstValue, value.secondValue);
}

}  // namespace Corvane
