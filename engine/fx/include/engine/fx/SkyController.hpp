#pragma once
// Holds one sky set-up (day, night, ...): the gradient the renderer paints behind the scene, the sun light
// it drives and how strongly the sky lights the scene. Updating its sky properties puts its sky up at once
// (as does enabling it); the ambient colour follows only on Lighting::RefreshEnvironment.
#include "engine/core/Component.hpp"
#include "engine/fx/Light.hpp"
#include "engine/fx/Lighting.hpp"

namespace engine {

class SkyController : public Component {
public:
    void OnEnable() override;

    SkyLook look;
    Ref<Light> sun;  // optional: takes the look's colour, intensity and direction

    // Makes this the sky the renderer shows and sets the sun from it.
    void UpdateSkyProperties();
};

}  // namespace engine
