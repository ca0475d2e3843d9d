#pragma once
// Save objects holding one value, stored as {"value": ...}. Setting the value does not mark the
// container as changed: the caller does that.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/save/ISaveObject.hpp"

namespace Corvane {

template <class T>
class SimpleSave : public ISaveObject {
public:
    void Flush() override {}
    const T& Value() const { return value; }
    void SetValue(T v) { value = std::move(v); }

    T value{};

    friend void to_json(nlohmann::json& j, const SimpleSave& s) { j = nlohmann::json{{"value", s.value}}; }
    friend void from_json(const nlohmann::json& j, SimpleSave& s) { s.value = j.value("value", T{}); }
};

using SimpleBoolSave = SimpleSave<bool>;
using SimpleFloatSave = SimpleSave<float>;
using SimpleIntSave = SimpleSave<int32_t>;
using SimpleLongSave = SimpleSave<int64_t>;
using SimpleStringSave = SimpleSave<std::string>;

}  // namespace Corvane
