/*
 * Opens a house door, taking a key where the house asks for one, and frees the way for navigation.
 * OnOpen asks the door's HouseSet: a house without a key opens at once, a house that is already
 * open lets its other doors through, and otherwise one key must leave the inventory. The ways that
 * succeed meet in OpenDoor, which turns the door and starts RebuildWay.
 */
#include "raid/trophy/House_Door.hpp"

#include "engine/core/Log.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "framework/audio/AudioController.hpp"
#include "framework/messages/MessageUI.hpp"
#include "framework/tween/TransformTweenCases.hpp"
#include "inventory/Feedback.hpp"
#include "raid/inventory/InventoryManager.hpp"
#include "raid/navigation/NavMeshController.hpp"
#include "raid/trophy/HouseSet.hpp"

// The enabled collider is the closed state; a door without a collider counts as open.
bool House_Door::IsClosed() const {
    const engine::BoxCollider* collider = OpenCollider.get();
    return collider && collider->enabled();
}

void House_Door::OnSelect() {
    if (engine::Outline* outline = Outlinable.get()) outline->SetEnabled(true);
}

void House_Door::OnCancelSelect() {
    if (engine::Outline* outline = Outlinable.get()) outline->SetEnabled(false);
}

void House_Door::OnOpen() {
    HouseSet* house = _HouseSet.get();
    if (!house) {
        engine::Log::Warning("[House Door] " + gameObject()->name() + " belongs to no house; it stays shut");
        return;
    }
    if (!house->Key) {
        OpenDoor();
        Corvane::AudioController::PlaySound(Open);
        house->FirstInHouse();
        return;
    }
    // Another door of the house was opened with the key already.
    if (house->IsOpen()) {
        OpenDoor();
        Corvane::AudioController::PlaySound(Open);
        return;
    }
    const std::string& title = house->Key->title();
    InventoryManager* inventory = InventoryManager::Instance();
    // The key is found by its title, and nothing opens unless one could be removed. The container
    // event follows the removal, so listeners hear of it once the key is gone.
    if (inventory && inventory->TryRemoveKey(title, 1)) {
        inventory->RaiseContainerEvent(InventoryManager::BackpackCode);
        OpenDoor();
        Corvane::AudioController::PlaySound(Open_Lock);
        house->FirstInHouse();
        Corvane::MessageUI::ShowMessage("使用 " + title + "！");
        return;
    }
    feedback::PlaySound("错误");
    Corvane::MessageUI::ShowMessage("缺少 " + title + "！");
}

void House_Door::OpenDoor() {
    // Read before the collider goes off, because IsClosed looks at that collider. Read later it
    // would be false and the mesh would not be rebuilt. A door that is already open starts no
    // second rebuild.
    const bool wasClosed = IsClosed();
    if (engine::BoxCollider* collider = OpenCollider.get()) collider->SetEnabled(false);
    OnCancelSelect();
    if (engine::Transform* door = Door.get())
        Corvane::TransformTweenCases::DOLocalRotate(door, DoorRotate, DoorOpenTime);
    if (wasClosed) StartCoroutine(RebuildWay());
}

// The closed door was cut out of the navigation mesh: build it again without the door. A build already
// running took its snapshot with the door still there, so this one waits for it to end.
engine::Routine House_Door::RebuildWay() {
    // The surface is fetched again after each waited frame; once there is none, the routine ends
    // without a build.
    while (engine::NavMeshSurface* surface = NavMeshController::NavMeshSurface()) {
        if (!surface->isBuilding()) {
            surface->UpdateNavMesh();
            co_return;
        }
        co_await engine::NextFrame{};
    }
}
