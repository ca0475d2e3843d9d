/*
 * Translates between layer numbers 0 to 31 and their names, and builds bit masks from names. The
 * lookups share one table, which starts from the defaults and can be renamed at run time.
 */
#include "engine/core/LayerMask.hpp"

#include <array>

namespace engine {
namespace {
// The game's physics layers; the numbers matter (sight rays use the mask of 3, 6 and 8).
const std::array<const char*, 32> kDefault = {
    "Default", "TransparentFX", "Ignore Raycast", "Player", "Water", "UI", "Obstacle", "Enemy",
    "Ground", "Interactable", "SpawnObject", "Bullet", "Trigger", "Minimap", "Ragdoll", "Camp",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};

std::array<std::string, 32>& Names() {
    // Filled on first use, which avoids depending on the order of static initialisation across the
    // program.
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        for (size_t i = 0; i < 32; ++i) n[i] = kDefault[i];
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    // A slot may be given an empty name through SetLayerName, but asking for an empty name still
    // finds no layer.
    if (name.empty()) return -1;
    // If two layers share a name, the lower number wins.
    for (size_t i = 0; i < 32; ++i)
        if (Names()[i] == name) return int(i);
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[size_t(layer)];
}

uint32_t LayerMask::GetMask(std::initializer_list<const char*> names) {
    uint32_t m = 0;
    for (const char* n : names) {
        int l = NameToLayer(n);
        // Unknown names add no bit. With the default names, "Player" (3) and "Obstacle" (6) give 8
        // + 64 = 72.
        if (l >= 0) m |= 1u << l;
    }
    return m;
}

void LayerMask::SetLayerName(int layer, const std::string& name) {
    if (layer >= 0 && layer < 32) Names()[size_t(layer)] = name;
}

void LayerMask::ResetNames() {
    for (size_t i = 0; i < 32; ++i) Names()[i] = kDefault[i];
}

}  // namespace engine
