/*
 * Keeps enabled revealers in the list that the fog check reads.
 */
#include "engine/fx/FogRevealer.hpp"

#include "FxSystem.hpp"

namespace engine {

void FogRevealer::OnEnable() { fx::S().revealers.Add(this); }
void FogRevealer::OnDisable() { fx::S().revealers.Remove(this); }

}  // namespace engine
