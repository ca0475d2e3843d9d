#pragma once
// 32 named layers and the tag list, shared by physics, cameras and the game.
#include <cstdint>
#include <string>

namespace engine {

class LayerMask {
public:
    static int NameToLayer(const std::string& name);  // -1 when unnamed
    static std::string LayerToName(int layer);
    static uint32_t GetMask(std::initializer_list<const char*> names);
    static void SetLayerName(int layer, const std::string& name);
    static void ResetNames();  // the game's table
};

}  // namespace engine
