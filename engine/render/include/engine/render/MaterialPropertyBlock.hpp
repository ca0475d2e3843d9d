#pragma once
// A renderer's property values over its material's, without touching the shared material.
#include "engine/core/Math.hpp"
#include "engine/render/PropertyValues.hpp"

namespace engine {

class MaterialPropertyBlock : public PropertyValues {
public:
    engine::Color GetColor(int id) const { return FindColor(id).value_or(engine::Color::black()); }
    float GetFloat(int id) const { return FindFloat(id).value_or(0.0f); }
};

}  // namespace engine
