#pragma once
// A door of a house (tag "Door"). Closed, its collider stands in the way, also on the navigation mesh;
// opening it swings the door to its open angles, takes the collider away and has the mesh built again,
// so the player and the house's enemies can pass. A door of a locked house opens with the house's key
// from the backpack, used up by the first door only.
#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Transform.hpp"
#include "engine/fx/Outline.hpp"
#include "engine/physics/BoxCollider.hpp"

class HouseSet;

class House_Door : public engine::Component {
public:
    // --- operations (virtual in this order)
    // The finder's button: opens the door if the house is unlocked, already open, or the key is there.
    virtual void OnOpen();
    virtual void OnSelect();
    virtual void OnCancelSelect();

    // --- read-only
    bool IsClosed() const;  // its collider still stands

    // --- editor fields and state
    engine::Vector3 DoorRotate{0.0f};  // the open local rotation, Euler degrees
    float DoorOpenTime = 0.5f;
    engine::Ref<engine::Transform> Door;  // what swings
    engine::Ref<engine::BoxCollider> OpenCollider;  // enabled while closed
    engine::Ref<engine::Outline> Outlinable;
    engine::Ref<HouseSet> _HouseSet;
    engine::AudioClipPtr Open;       // an unlocked door
    engine::AudioClipPtr Open_Lock;  // unlocked with the key

private:
    void OpenDoor();
    engine::Routine RebuildWay();
};
