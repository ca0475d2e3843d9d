#pragma once
// A value that editor data may switch on to override a default: Handle(x) gives the toggle's own value
// when it is enabled, else x.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Object.hpp"

namespace Corvane {

template <class T>
class ToggleType {
public:
    ToggleType() = default;
    ToggleType(bool enabled, T value) : enabled(enabled), value(std::move(value)) {}

    bool Enabled() const { return enabled; }
    const T& Value() const { return value; }
    T Handle(const T& fallback) const { return enabled ? value : fallback; }

    bool enabled = false;
    T value{};
};

using BoolToggle = ToggleType<bool>;
using IntToggle = ToggleType<int>;
using LongToggle = ToggleType<int64_t>;
using FloatToggle = ToggleType<float>;
using DoubleToggle = ToggleType<double>;
using StringToggle = ToggleType<std::string>;
using ObjectToggle = ToggleType<engine::Ref<engine::Object>>;
using AudioClipToggle = ToggleType<engine::AudioClipPtr>;

}  // namespace Corvane
