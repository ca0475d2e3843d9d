#pragma once
// Shared state of the effects subsystem: the live lists of its components and the per-frame pass
// (particles step, then the fog is checked) after Update and routines, before LateUpdate. Everything is
// dropped on Loop::Reset.
#include "engine/core/ComponentList.hpp"
#include "engine/fx/FogHider.hpp"
#include "engine/fx/FogRevealer.hpp"
#include "engine/fx/Light.hpp"
#include "engine/fx/Lighting.hpp"
#include "engine/fx/Outline.hpp"
#include "engine/fx/ParticleSystem.hpp"

namespace engine::fx {

struct State {
    ComponentList<ParticleSystem> particles;
    ComponentList<FogRevealer> revealers;
    ComponentList<FogHider> hiders;
    ComponentList<Outline> outlines;
    ComponentList<Light> lights;
    SkyLook sky;
    Color ambient = Color(0.5f, 0.5f, 0.5f, 1.0f);
    int refreshes = 0;
    int system = 0;
};

State& S();
// Registers the frame pass if it is not yet; called by whatever needs stepping (not by removals, which
// also run while the engine is being reset).
void NeedFramePass();

}  // namespace engine::fx
