/*
 * Enabled lights stay in a shared list, and callers get that list by value.
 */
#include "engine/fx/Light.hpp"

#include "FxSystem.hpp"

namespace engine {

void Light::OnEnable() { fx::S().lights.Add(this); }
void Light::OnDisable() { fx::S().lights.Remove(this); }
std::vector<Light*> Light::Active() { return fx::S().lights.Items(); }

}  // namespace engine
