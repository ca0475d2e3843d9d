#pragma once
// The finder on the player character: of the containers (tag "Trophy") and doors (tag "Door") its range
// sensor reports, it offers the nearest one within 1.5 units on the HUD's interaction button (the
// container's or the door's OnOpen) and keeps a marker on every one the sensor sees. The offered object
// is told when it becomes, and stops being, the target (OnSelect, OnCancelSelect).
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/RangeSensor.hpp"

class SearchInteraction : public engine::Component {
public:
    static constexpr float Reach = 1.5f;

    // --- hooks
    void Start() override;  // listens to the sensor's pulse, detections and losses

    // --- operations
    // Offers the nearest reported object, or nothing (the sensor's pulse runs it).
    void Check();

    // --- editor fields and state
    engine::Ref<engine::RangeSensor> rangeSensor;
    engine::Ref<engine::GameObject> Target;  // the object offered now, or none

private:
    void OnDetected(engine::GameObject* go);
    void OnLost(engine::GameObject* go);
    void CancelTarget();
};
