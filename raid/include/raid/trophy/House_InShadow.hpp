#pragma once
// A house's shadow objects and the trigger that hides them while the player is inside: shown when it
// starts, hidden from the first collider tagged "Player" that enters until the last one leaves.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

class House_InShadow : public engine::Component {
public:
    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    std::vector<engine::Ref<engine::GameObject>> Shadows;
    int TriggerIndex = 0;

private:
    void SetShown(bool shown);
};
