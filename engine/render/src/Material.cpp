#include "engine/render/Material.hpp"

#include <unordered_map>
#include <vector>

#include "engine/assets/AssetDatabase.hpp"
#include "engine/assets/AssetReader.hpp"
#include "engine/render/RenderSettings.hpp"

namespace engine {
namespace {

// Property ids are plain numbers handed out in first-use order; they never change within a run, so
// statics that cache them (as the game's classes do) stay right across engine resets.
struct Ids {
    std::unordered_map<std::string, int> byName;
    std::vector<std::string> names;
};
Ids& I() {
    static Ids ids;
    return ids;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    Ids& ids = I();
    auto it = ids.byName.find(std::string(name));
    if (it != ids.byName.end()) return it->second;
    int id = int(ids.names.size());
    ids.names.emplace_back(name);
    ids.byName.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::IdToName(int id) {
    static const std::string none;
    return id >= 0 && size_t(id) < I().names.size() ? I().names[size_t(id)] : none;
}

int Shader::BaseColorId() {
    static const int id = PropertyToID("_BaseColor");
    return id;
}
int Shader::ColorId() {
    static const int id = PropertyToID("_Color");
    return id;
}
int Shader::EmissionColorId() {
    static const int id = PropertyToID("_EmissionColor");
    return id;
}
int Shader::AlphaId() {
    static const int id = PropertyToID("_Alpha");
    return id;
}

std::optional<engine::Color> PropertyValues::FindColor(int id) const {
    auto it = colors_.find(id);
    if (it == colors_.end()) return std::nullopt;
    return it->second;
}

std::optional<float> PropertyValues::FindFloat(int id) const {
    auto it = floats_.find(id);
    if (it == floats_.end()) return std::nullopt;
    return it->second;
}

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
    r.Object("colors", [&](AssetReader& sub) {
        for (auto& [key, value] : sub.json().items())
            if (engine::Color v; sub.Field(key.c_str(), v)) SetColor(key, v);
    });
    r.Object("floats", [&](AssetReader& sub) {
        for (auto& [key, value] : sub.json().items())
            if (float v = 0; sub.Field(key.c_str(), v)) SetFloat(key, v);
    });
}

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
    s.color.a *= math::Clamp01(alpha);
    return s;
}

void RegisterRenderAssets() {
    if (!AssetDatabase::IsTypeRegistered("Material")) AssetDatabase::RegisterType<Material>("Material");
    if (!AssetDatabase::IsTypeRegistered("RenderSettings"))
        AssetDatabase::RegisterType<RenderSettings>("RenderSettings");
}

}  // namespace engine
