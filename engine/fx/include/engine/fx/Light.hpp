#pragma once
// A light for the renderer: a sun (directional, shining along the object's forward axis) or a point
// light such as a camp fire.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;
    float range = 10.0f;  // metres, point lights only

    // The enabled lights on active objects, in the order they were switched on.
    static std::vector<Light*> Active();
};

}  // namespace engine
