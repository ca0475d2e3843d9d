/*
 * Clears the trails when an effect ends, so old ones don't linger.
 */
#include "framework/particles/ParticleBehaviour.hpp"

namespace Corvane {

void TrailParticleBehaviour::OnParticleDisabled() {
    for (auto& trail : trails)
        if (trail) trail->Clear();
}

}  // namespace Corvane
