/*
 * Copies its look into the shared sky and then into the sun, if one is set; without a sun the sky
 * still changes.
 */
#include "engine/fx/SkyController.hpp"

#include "FxSystem.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

void SkyController::OnEnable() { UpdateSkyProperties(); }

void SkyController::UpdateSkyProperties() {
    Lighting::SetSky(look);
    if (Light* l = sun.get()) {
        l->color = look.sunColor;
        l->intensity = look.sunIntensity;
        l->transform()->SetEulerAngles(look.sunEulerAngles);
    }
}

}  // namespace engine
