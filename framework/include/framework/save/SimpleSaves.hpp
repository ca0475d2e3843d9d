#pragma once
// Save objects holding one value, stored as {"value": ...}. Setting the value does not mark the
// container as changed: the caller does that.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "framework/save/ISaveObject.hpp"

namespace Corvane {

namespace save_detail {
// Whether a stored number lies within T's range: converting one that does not would wrap or be
// undefined. Other kinds are left to the conversion, which refuses what it cannot take.
template <class T>
bool NumberFits(const nlohmann::json& v) {
    using Limits = std::numeric_limits<T>;
    if (!v.is_number()) return true;
    if constexpr (std::is_floating_point_v<T>) {
        return std::fabs(v.get<double>()) <= double(Limits::max());
    } else {
        static_assert(std::is_signed_v<T>);
        if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t(Limits::max());
        if (v.is_number_integer()) {
            const int64_t n = v.get<int64_t>();
            return n >= int64_t(Limits::min()) && n <= int64_t(Limits::max());
        }
        const double d = v.get<double>();  // truncated towards zero: below 2^(bits-1), which is -min
        return d >= double(Limits::min()) && d < -double(Limits::min());
    }
}
}  // namespace save_detail

template <class T>
class SimpleSave : public ISaveObject {
public:
    void Flush() override {}
    const T& Value() const { return value; }
    void SetValue(T v) { value = std::move(v); }

    T value{};

    friend void to_json(nlohmann::json& j, const SimpleSave& s) { j = nlohmann::json{{"value", s.value}}; }
    // A number beyond T's range makes the text unreadable, as a value of the wrong kind does.
    friend void from_json(const nlohmann::json& j, SimpleSave& s) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (auto it = j.find("value"); it != j.end() && !save_detail::NumberFits<T>(*it))
                throw nlohmann::json::out_of_range::create(406, "the stored value does not fit its type", &*it);
        }
        s.value = j.value("value", T{});
    }
};

using SimpleBoolSave = SimpleSave<bool>;
using SimpleFloatSave = SimpleSave<float>;
using SimpleIntSave = SimpleSave<int32_t>;
using SimpleLongSave = SimpleSave<int64_t>;
using SimpleStringSave = SimpleSave<std::string>;

}  // namespace Corvane
