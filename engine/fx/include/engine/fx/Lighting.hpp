#pragma once
// Environment lighting: the sky the renderer paints now and the flat ambient colour every object receives.
// The ambient colour follows the sky only when the environment lighting is refreshed, as a probe of the
// sky would.
#include "engine/core/Math.hpp"

namespace engine {

struct SkyLook {
    Color top = Color(0.36f, 0.55f, 0.85f);
    Color horizon = Color(0.75f, 0.82f, 0.9f);
    Color ground = Color(0.35f, 0.32f, 0.28f);
    Color sunColor = Color(1.0f, 0.96f, 0.88f);
    float sunIntensity = 1.0f;
    Vector3 sunEulerAngles{50.0f, -30.0f, 0.0f};
    float ambientIntensity = 1.0f;  // scales the sky's contribution to the ambient colour
    friend bool operator==(const SkyLook&, const SkyLook&) = default;
};

class Lighting {
public:
    // The sky the renderer paints now.
    static const SkyLook& sky();
    static void SetSky(const SkyLook& look);
    // The flat ambient light every object receives, as of the last refresh.
    static Color ambientColor();
    // Recomputes the ambient colour from the current sky.
    static void RefreshEnvironment();
    static int refreshCount();  // refreshes since the engine was reset
};

}  // namespace engine
