#pragma once
// The camera that draws the minimap and the full map (static Instance): orthographic, looking down,
// following the player while MovePlayer; the full map stands it still over the map's middle.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class Camera;
}

class MapCamera : public engine::Component {
public:
    static constexpr float FollowHeight = 5.0f;  // y above the player while following
    static constexpr float MiniSize = 30.0f;     // orthographic size of the minimap

    void Awake() override;
    void OnDestroy() override;
    // Follows the player (found by the tag "Player") while MovePlayer; the player's mark follows always.
    void Update() override;

    // The full map: still at FullMapPoint (its height kept) with FullMapSize; or following again.
    void ShowFullMap(bool full);

    static MapCamera* Instance();

    engine::Ref<engine::Camera> Camera;
    bool MovePlayer = true;
    engine::Ref<engine::Transform> Player;
    engine::Vector3 FullMapPoint{7.0f, 0.0f, 25.0f};  // x and z of the full map's middle (editor)
    float FullMapSize = 120.0f;                        // orthographic size of the full map (editor)
    // A mark over the player on a layer only this camera draws (editor; optional).
    engine::Ref<engine::Transform> PlayerMarker;
};
