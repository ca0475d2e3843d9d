#pragma once
// Coins and values are 32-bit where they are stored and shown; sums and products are taken in 64 bits
// and brought back into range here, so nothing wraps around.
#include <cstdint>
#include <limits>

namespace amounts {

inline int32_t Clamp(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(value);
}

// Coins never go below zero.
inline int32_t ClampCoins(int64_t value) { return value < 0 ? 0 : Clamp(value); }

// Truncation toward zero, saturating instead of overflowing.
inline int32_t Truncate(float value) {
    if (!(value == value)) return 0;  // NaN
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return int32_t(value);
}

}  // namespace amounts
