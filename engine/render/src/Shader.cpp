#include "engine/render/Shader.hpp"

#include <string>
#include <unordered_map>
#include <vector>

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

}  // namespace engine
