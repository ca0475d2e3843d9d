#pragma once
// One room's mark on the HUD's room strip: its completed sign shows once the player has reached it.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

class UIRoomIndicator : public engine::Component {
public:
    void Init() { SetShown(false); }
    void SetAsReached() { SetShown(true); }

    bool IsReached() const { return roomCompleteIndicator && roomCompleteIndicator->activeSelf(); }

    engine::Ref<engine::GameObject> roomCompleteIndicator;  // editor

private:
    void SetShown(bool value) {
        if (engine::GameObject* sign = roomCompleteIndicator.get()) sign->SetActive(value);
    }
};
