#pragma once
// What the player's health side tells the raid HUD and the raid end, which sit above the character and
// listen here: the damage and heal flashes, the medicine progress bar, and the death that opens the
// failed raid end. Handlers are tied to their owners and emptied by the engine reset.
#include "engine/core/Event.hpp"

class PlayerHealthHud {
public:
    // A hit left the player at 30 or less (the HUD's damage flash).
    static engine::Event<>& Damaged();
    // Health went up (medicine, a heal drop, the revive): the HUD's heal flash.
    static engine::Event<>& Healed();
    // The player died; the failed raid end opens.
    static engine::Event<>& Died();
    // A medicine use started (true) or ended or was stopped (false): the progress bar shows or hides.
    static engine::Event<bool>& MedicineShown();
    // The share of the running medicine use done, 0..1.
    static engine::Event<float>& MedicineProgress();
};
