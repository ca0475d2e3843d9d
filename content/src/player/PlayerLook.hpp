#pragma once
// How the player character sounds and marks its target, as data:
//
//   { "type": "PlayerLook", "name": "PlayerLook", "footstepTime": 0.32,
//     "footsteps": ["MoveAudioControl.FootstepAudios_0", ...], "targetRingColor": "#E8463A",
//     "emptyHands": "weapon.hands" }
#include <string>
#include <vector>

#include "engine/assets/Asset.hpp"
#include "engine/core/Math.hpp"

namespace content {

class PlayerLook : public engine::Asset {
public:
    // Refuses an empty footstep list (logged; the default steps are kept).
    void Read(engine::AssetReader& reader) override;

    float footstepTime = 0.32f;
    std::vector<std::string> footsteps{"MoveAudioControl.FootstepAudios_0", "MoveAudioControl.FootstepAudios_1",
                                       "MoveAudioControl.FootstepAudios_2", "MoveAudioControl.FootstepAudios_3"};
    engine::Color targetRingColor{0.91f, 0.27f, 0.23f, 0.9f};
    std::string emptyHands = "weapon.hands";  // the WeaponData mounted for an empty gun slot
};

}  // namespace content
