#pragma once
// The template camera rig on the main camera: its virtual cameras by type. Initialised in every raid
// scene; no camera is enabled and it never moves the main camera (the follow camera, another
// CameraController in namespace Zarn, does).
//
// Face for the raid boot and the guns: Initialise and GetCamera. The template owner fills in blends,
// EnableCamera, OverrideBlend and the preview camera.
#include <vector>

#include "engine/core/Component.hpp"
#include "raid/camerarig/VirtualCamera.hpp"

namespace engine {
class Camera;
}

namespace CameraRig {

class CameraController : public engine::Component {
public:
    void OnDestroy() override;

    // Becomes the static rig, takes its own camera and links every virtual camera by type (each set
    // inactive and not blending).
    void Initialise();
    // The virtual camera of `type`; null when the type has none.
    static VirtualCamera* GetCamera(CameraType type);

    static CameraController* Instance();
    static engine::Camera* MainCamera();

    std::vector<engine::Ref<VirtualCamera>> virtualCameras;  // editor
    CameraType firstCamera = CameraType::Gameplay;           // editor
};

}  // namespace CameraRig
