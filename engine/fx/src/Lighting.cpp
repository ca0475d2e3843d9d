#include "engine/fx/Lighting.hpp"

#include "FxSystem.hpp"

namespace engine {

const SkyLook& Lighting::sky() { return fx::S().sky; }
void Lighting::SetSky(const SkyLook& look) { fx::S().sky = look; }
Color Lighting::ambientColor() { return fx::S().ambient; }
int Lighting::refreshCount() { return fx::S().refreshes; }

void Lighting::RefreshEnvironment() {
    fx::State& s = fx::S();
    // What a small probe of the gradient sees: the horizon counts twice, as it fills half the view.
    const SkyLook& k = s.sky;
    Color c = (k.top * 0.25f + k.horizon * 0.5f + k.ground * 0.25f) * k.ambientIntensity;
    c.a = 1.0f;
    s.ambient = c;
    ++s.refreshes;
}

}  // namespace engine
