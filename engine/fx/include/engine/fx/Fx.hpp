#pragma once
// The effects subsystem in one include.
#include "engine/fx/FogHider.hpp"
#include "engine/fx/FogOfWar.hpp"
#include "engine/fx/FogRevealer.hpp"
#include "engine/fx/Light.hpp"
#include "engine/fx/Lighting.hpp"
#include "engine/fx/Outline.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/fx/SkyController.hpp"
#include "engine/fx/TrailRenderer.hpp"
