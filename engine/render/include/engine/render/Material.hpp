#pragma once
// Materials. The renderer's one lit shader reads a base colour ("_BaseColor", or "_Color"), an emission
// colour ("_EmissionColor") and an alpha factor ("_Alpha"); every other named value is kept for the game
// to read back. A renderer's property block (MaterialPropertyBlock.hpp) overrides its material's values
// without touching the shared material.
#include <memory>
#include <string_view>

#include "engine/assets/Asset.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/PropertyValues.hpp"
#include "engine/render/Shader.hpp"

namespace engine {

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

// What the lit shader draws with, from a material and a block over it.
struct SurfaceValues {
    engine::Color color = engine::Color::white();
    engine::Color emission = engine::Color::black();
};
SurfaceValues ResolveSurface(const Material* material, const MaterialPropertyBlock* block);

// Registers the "Material" asset type.
void RegisterRenderAssets();

}  // namespace engine
