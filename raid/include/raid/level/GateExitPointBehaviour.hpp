#pragma once
// An exit with animated gates: "Idle" until the room's enemies are dead, then "Open" with a growing ring
// at its foot and the gate sounds.
#include "engine/core/Object.hpp"
#include "raid/level/ExitPointBehaviour.hpp"

namespace engine {
class Animator;
}

class GateExitPointBehaviour : public ExitPointBehaviour {
public:
    GateExitPointBehaviour();

    void Init() override;
    void OnExitActivated() override;
    void OnPlayerEnteredExit() override;
    void Unload() override {}

    int IDLE_HASH = 0;
    int OPEN_HASH = 0;
    engine::Ref<engine::Animator> gatesAnimator;  // editor
};
