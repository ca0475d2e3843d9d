#include "raid/weapons/WeaponRigRandom.hpp"

#include "engine/core/Random.hpp"

void WeaponRigRandom::OnEnable() {
    if (chosen || Rigs.empty()) return;
    chosen = true;
    const int pick = engine::Random::Range(0, int(Rigs.size()));
    for (size_t i = 0; i < Rigs.size(); ++i)
        if (engine::GameObject* rig = Rigs[i].get()) rig->SetActive(int(i) == pick);
}
