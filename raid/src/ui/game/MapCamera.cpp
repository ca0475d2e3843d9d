/*
 * Holds the map camera above the player, or at a fixed point for the full map. Update looks the
 * player up by tag until it has one, then moves the marker and, while MovePlayer is set, the
 * camera.
 */
#include "raid/ui/game/MapCamera.hpp"

#include "ServiceState.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"

namespace {
engine::Ref<MapCamera>& Live() { return ServiceState<engine::Ref<MapCamera>>(); }
}  // namespace

MapCamera* MapCamera::Instance() { return Live().get(); }

void MapCamera::Awake() {
    Live() = this;
    if (!Camera) Camera = GetComponent<engine::Camera>();
}

void MapCamera::OnDestroy() {
    if (Live().get() == this) Live() = {};
}

void MapCamera::Update() {
    if (!Player) {
        if (MovePlayer)
            if (engine::GameObject* player = engine::GameObject::FindWithTag("Player")) Player = player->transform();
        return;
    }
    const engine::Vector3 at = Player->position();
    if (engine::Transform* marker = PlayerMarker.get()) {
        // One unit lower than the following camera, so the marker stays beneath it.
        marker->SetPosition({at.x, FollowHeight - 1.0f, at.z});
        marker->SetRotation(Player->rotation());
    }
    if (MovePlayer) transform()->SetPosition({at.x, FollowHeight, at.z});
}

// Going back sets only the size; the next Update brings the position, since MovePlayer is true
// again.
void MapCamera::ShowFullMap(bool full) {
    MovePlayer = !full;
    if (full) {
        const engine::Vector3 here = transform()->position();
        transform()->SetPosition({FullMapPoint.x, here.y, FullMapPoint.z});
    }
    if (engine::Camera* camera = Camera.get()) camera->orthographicSize = full ? FullMapSize : MiniSize;
}
