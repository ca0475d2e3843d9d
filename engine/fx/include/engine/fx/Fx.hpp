#pragma once
// The effects subsystem in one include.
#include "engine/fx/FogOfWar.hpp"
#include "engine/fx/Light.hpp"
#include "engine/fx/Outline.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/fx/Sky.hpp"
#include "engine/fx/TrailRenderer.hpp"
