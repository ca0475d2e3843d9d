#pragma once
// A room exit of the template level flow: it registers itself with the room when enabled, opens when the
// room's enemies are dead, and sends the player on once the player's collider reaches its trigger.
#include "engine/core/Component.hpp"

class ExitPointBehaviour : public engine::Component {
public:
    void OnEnable() override;  // registers with the active room, which calls Init
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerStay(engine::Collider* other) override;

    virtual void Init() {}
    virtual void OnExitActivated() = 0;
    virtual void OnPlayerEnteredExit() = 0;
    virtual void Unload() {}

    bool IsExitActivated() const { return isExitActivated; }

protected:
    bool isExitActivated = false;

private:
    void CheckPlayer(engine::Collider* other);
};
