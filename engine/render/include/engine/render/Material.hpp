#pragma once
// Materials and per-renderer property values. The renderer's one lit shader reads a base colour
// ("_BaseColor", or "_Color"), an emission colour ("_EmissionColor") and an alpha factor ("_Alpha");
// every other named value is kept for the game to read back. A renderer's property block overrides its
// material's values without touching the shared material.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Asset.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Shader {
public:
    // One id per property name, the same for the whole run.
    static int PropertyToID(std::string_view name);
    static const std::string& IdToName(int id);

    static int BaseColorId();      // "_BaseColor"
    static int ColorId();          // "_Color"
    static int EmissionColorId();  // "_EmissionColor"
    static int AlphaId();          // "_Alpha"
};

// Named colours and floats.
class PropertyValues {
public:
    void SetColor(int id, engine::Color c) { colors_[id] = c; }
    void SetFloat(int id, float v) { floats_[id] = v; }
    void SetColor(std::string_view name, engine::Color c) { SetColor(Shader::PropertyToID(name), c); }
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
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

// Asset fields: "color", "emission", "colors" {name: colour}, "floats" {name: number}.
class Material : public Asset, public PropertyValues {
public:
    Material() = default;
    explicit Material(engine::Color c);
    void Read(AssetReader& reader) override;

    // The main colour ("_BaseColor", else "_Color", else white).
    engine::Color color() const;
    void SetColorValue(engine::Color c);  // sets "_BaseColor" and "_Color"
    engine::Color GetColor(int id) const { return FindColor(id).value_or(engine::Color::black()); }
    engine::Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    float GetFloat(int id) const { return FindFloat(id).value_or(0.0f); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }

    // A copy with the same values (a renderer's own instance of a shared material).
    std::shared_ptr<Material> Clone() const;
};

class MaterialPropertyBlock : public PropertyValues {
public:
    engine::Color GetColor(int id) const { return FindColor(id).value_or(engine::Color::black()); }
    float GetFloat(int id) const { return FindFloat(id).value_or(0.0f); }
};

// What the lit shader draws with, from a material and a block over it.
struct SurfaceValues {
    engine::Color color = engine::Color::white();
    engine::Color emission = engine::Color::black();
};
SurfaceValues ResolveSurface(const Material* material, const MaterialPropertyBlock* block);

// Registers the "Material" asset type.
void RegisterRenderAssets();

}  // namespace engine
