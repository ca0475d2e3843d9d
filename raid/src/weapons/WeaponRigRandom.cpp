/*
 * Shows one randomly picked model and hides the others on first enable; later enables keep that
 * pick, and an empty list only logs a warning.
 */
#include "raid/weapons/WeaponRigRandom.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"

void WeaponRigRandom::OnEnable() {
    if (chosen) return;
    chosen = true;
    if (Rigs.empty()) {
        engine::Log::Warning("[Weapon Rig] " + gameObject()->name() + " has no models to choose from");
        return;
    }
    const int pick = engine::Random::Range(0, int(Rigs.size()));
    for (size_t i = 0; i < Rigs.size(); ++i)
        if (engine::GameObject* rig = Rigs[i].get()) rig->SetActive(int(i) == pick);
}
