/*
 * Gives access to the player's health and medicine events, which live together in one State
 * obtained from ServiceState. The accessors return references, so subscribing or invoking acts on
 * the stored event, not on a copy.
 */
#include "raid/characters/PlayerHealthHud.hpp"

#include "ServiceState.hpp"

namespace {

struct State {
    engine::Event<> damaged;
    engine::Event<> healed;
    engine::Event<> died;
    engine::Event<bool> medicineShown;
    engine::Event<float> medicineProgress;
};

State& S() { return ServiceState<State>(); }

}  // namespace

engine::Event<>& PlayerHealthHud::Damaged() { return S().damaged; }
engine::Event<>& PlayerHealthHud::Healed() { return S().healed; }
engine::Event<>& PlayerHealthHud::Died() { return S().died; }
engine::Event<bool>& PlayerHealthHud::MedicineShown() { return S().medicineShown; }
engine::Event<float>& PlayerHealthHud::MedicineProgress() { return S().medicineProgress; }
