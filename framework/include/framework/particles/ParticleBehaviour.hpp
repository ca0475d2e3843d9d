#pragma once
// Optional behaviour on a particle template, told when its effect starts and when it is handed back.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/fx/TrailRenderer.hpp"

namespace Corvane {

class ParticleBehaviour : public engine::Component {
public:
    virtual void OnParticleActivated() = 0;
    virtual void OnParticleDisabled() = 0;
};

// Clears its trails when the effect is handed back, so a reused effect leaves no streak behind.
class TrailParticleBehaviour : public ParticleBehaviour {
public:
    void OnParticleActivated() override {}
    void OnParticleDisabled() override;

    std::vector<engine::Ref<engine::TrailRenderer>> trails;
};

}  // namespace Corvane
