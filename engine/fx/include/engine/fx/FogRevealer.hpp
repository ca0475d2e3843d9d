#pragma once
// Uncovers a circle of the fog of war (FogOfWar.hpp) around its object.
#include "engine/core/Component.hpp"

namespace engine {

class FogRevealer : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    float radius = 10.0f;
};

}  // namespace engine
