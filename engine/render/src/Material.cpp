/*
 * Reads material values from assets and works out the colours the lit shader draws with.
 * Everything is stored under property ids in the inherited maps, with the main colour written to
 * both "_BaseColor" and "_Color" so that either name reads back the same. ResolveSurface then
 * merges a property block and a material into one result without changing either.
 */
#include "engine/render/Material.hpp"

#include <unordered_map>
#include <vector>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/RenderSettings.hpp"

namespace engine {

Material::Material(engine::Color c) { SetColorValue(c); }

engine::Color Material::color() const {
    if (auto c = FindColor(Shader::BaseColorId())) return *c;
    return FindColor(Shader::ColorId()).value_or(engine::Color::white());
}

void Material::SetColorValue(engine::Color c) {
    SetColor(Shader::BaseColorId(), c);
    SetColor(Shader::ColorId(), c);
}

void Material::Read(AssetReader& r) {
    engine::Color c;
    if (r.Field("color", c)) SetColorValue(c);
    if (r.Field("emission", c)) SetColor(Shader::EmissionColorId(), c);
    // Read after "color" and "emission", so an entry here for the same property replaces what they
    // set.
    r.Object("colors", [&](AssetReader& sub) {
        for (auto& [key, value] : sub.json().items())
            if (engine::Color v; sub.Field(key.c_str(), v)) SetColor(key, v);
    });
    r.Object("floats", [&](AssetReader& sub) {
        for (auto& [key, value] : sub.json().items())
            if (float v = 0; sub.Field(key.c_str(), v)) SetFloat(key, v);
    });
}

// Both maps are copied, so later changes to one material leave the other alone.
std::shared_ptr<Material> Material::Clone() const {
    auto m = std::make_shared<Material>();
    m->SetIdentity("Material", name() + " (Instance)");
    m->colors_ = colors_;
    m->floats_ = floats_;
    return m;
}

SurfaceValues ResolveSurface(const Material* material, const MaterialPropertyBlock* block) {
    // The block goes over the material; within each, "_BaseColor" before "_Color".
    const PropertyValues* layers[2] = {block, material};
    SurfaceValues s;
    bool haveColor = false, haveEmission = false, haveAlpha = false;
    float alpha = 1.0f;
    for (const PropertyValues* p : layers) {
        if (!p) continue;
        // Each value is settled by the first layer that has it, so a block's "_Color" beats even
        // the material's "_BaseColor". Colour, emission and alpha are settled separately and may
        // come from different layers.
        if (!haveColor)
            if (auto c = p->FindColor(Shader::BaseColorId()) ? p->FindColor(Shader::BaseColorId())
                                                             : p->FindColor(Shader::ColorId())) {
                s.color = *c;
                haveColor = true;
            }
        if (!haveEmission)
            if (auto e = p->FindColor(Shader::EmissionColorId())) {
                s.emission = *e;
                haveEmission = true;
            }
        if (!haveAlpha)
            if (auto a = p->FindFloat(Shader::AlphaId())) {
                alpha = *a;
                haveAlpha = true;
            }
    }
    // Alpha scales the colour's own alpha: 0.8 with "_Alpha" 0.5 gives 0.4. The clamp means it can
    // only lower it.
    s.color.a *= math::Clamp01(alpha);
    return s;
}

void RegisterRenderAssets() {
    // The check lets this be called more than once.
    if (!AssetDatabase::IsTypeRegistered("Material")) AssetDatabase::RegisterType<Material>("Material");
    if (!AssetDatabase::IsTypeRegistered("RenderSettings"))
        AssetDatabase::RegisterType<RenderSettings>("RenderSettings");
}

}  // namespace engine
