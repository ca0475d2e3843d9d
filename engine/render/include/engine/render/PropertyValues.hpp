/*
 * Keeps colours and floats in two separate maps keyed by Shader's property ids. The name overloads
 * turn the name into its id and then take the id path, so both forms reach the same entry.
 */
#pragma once
// Named colours and floats, the values of a material or a property block.
#include <map>
#include <optional>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/render/Shader.hpp"

namespace engine {

class PropertyValues {
public:
    void SetColor(int id, engine::Color c) { colors_[id] = c; }
    void SetFloat(int id, float v) { floats_[id] = v; }
    void SetColor(std::string_view name, engine::Color c) { SetColor(Shader::PropertyToID(name), c); }
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    // Empty means not set, which is how ResolveSurface knows to go on to the next layer.
    std::optional<engine::Color> FindColor(int id) const;
    std::optional<float> FindFloat(int id) const;
    bool HasColor(int id) const { return colors_.count(id) > 0; }
    bool HasFloat(int id) const { return floats_.count(id) > 0; }
    bool isEmpty() const { return colors_.empty() && floats_.empty(); }
    void Clear() {
        colors_.clear();
        floats_.clear();
    }

protected:
    std::map<int, engine::Color> colors_;
    std::map<int, float> floats_;
};

}  // namespace engine
