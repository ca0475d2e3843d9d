/*
 * Resetting the known flag makes the next check report a state, changed or not.
 */
#include "engine/fx/FogHider.hpp"

#include "FxSystem.hpp"

namespace engine {

void FogHider::OnEnable() {
    known_ = false;
    fx::NeedFramePass();
    fx::S().hiders.Add(this);
}

void FogHider::OnDisable() { fx::S().hiders.Remove(this); }

}  // namespace engine
