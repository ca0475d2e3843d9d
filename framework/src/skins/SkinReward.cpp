/*
 * Offers one skin as a reward: applying it unlocks skinId, an already unlocked skin reports the
 * reward as disabled, and an unlock of the same id hides the active object.
 */
#include "framework/skins/SkinReward.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/skins/SkinController.hpp"

namespace Corvane {

void SkinReward::Init() {
    // Unlocked some other way: the offer is gone.
    SkinController::SkinUnlocked().Add(this, [this](AbstractSkinData* skin) {
        if (skin && skin->id == skinId && gameObject()->activeSelf()) gameObject()->SetActive(false);
    });
}

void SkinReward::ApplyReward() { SkinController::UnlockSkin(skinId, selectOnUnlock); }

bool SkinReward::CheckDisableState() { return SkinController::IsSkinUnlocked(skinId); }

}  // namespace Corvane
